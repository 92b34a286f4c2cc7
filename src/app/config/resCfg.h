#pragma once
// The client's catalogue of sprite sheets and large pictures, with the operations that load them when an
// area of the game is entered and free them when it is left, so that texture memory holds little more
// than the screen in front of the player.
//
// A sheet group is a "RES_" key naming a frame list "ccs/plist/<sheet>.plist" and its WebP texture.
// Update sheets, downloaded with a resource update, are added before every area's own sheets: the
// frame cache keeps the first frame of a name, so an update's frame is the one shown.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/assets/ResourceCache.h"

class resCfg {
  public:
    struct Group {
        std::string plist;
        std::string texture;
    };

    // One entry of a load list: a group key or a picture path, the basic loader that loads it
    // ("addSpritesPlist" or "addSingleSpriteWebp") and its pixel format.
    struct LoadEntry {
        std::string img;
        std::string func;
        PixelFormat fmt;
    };

    // What the release operations read of the player's state and the game data. Each answer is
    // taken when an operation runs; an unset query answers nothing (no ships, no switch, no level).
    struct GameQueries {
        std::function<std::vector<std::string>()> tankCfgIds;          // keys of tankCfg, in table order
        std::function<std::vector<std::string>()> getAllTankType;      // ship types the player owns
        std::function<std::vector<std::string>()> getBattleTankTypes;  // ship types of the last battle
        std::function<std::string(const std::string& type)> getTankMImage;
        std::function<std::string(const std::string& type)> getTankXImage;
        std::function<std::string(const std::string& type)> getTankFImage;
        std::function<std::string(const std::string& type)> getTankLightFImage;
        std::function<std::optional<long long>(const std::string& key)> switchRecord;  // SwitchRecord get
        std::function<std::optional<long long>()> playerLevel;
        std::function<std::optional<long long>()> countryBattleNeedLevel;  // of bigSwitchCfg
    };

    // Builds the process's record for the edition's language and scans for update sheets; a second call
    // replaces the record. Every operation works on ResourceCache::current().
    static resCfg& load(const std::string& language);
    // Whether `load` has run; code that may run before the start-up loader (the loading scene, a logout
    // during start-up) asks this before `instance`.
    static bool isLoaded();
    // The loaded record. Using it before load is a fault of the caller: it throws std::logic_error.
    static resCfg& instance();
    static void reset();

    static std::string pngOrJpg2Webp(const std::string& path);

    // The start-up loader's bar glow: the sheet it loads, freed again with the login pictures
    // (cleanLoginAsset). The texture is the sheet's WebP, as for every other sheet.
    static constexpr const char* kLoadingGlowSheet = "loginUpdate/loadingEffect.plist";
    static constexpr const char* kLoadingGlowTexture = "loginUpdate/loadingEffect.webp";

    void setGameQueries(GameQueries queries) { queries_ = std::move(queries); }

    const std::string& language() const { return language_; }
    // The group of a "RES_" key, or nothing for a key the catalogue does not hold.
    std::optional<Group> group(const std::string& key) const;
    const std::vector<std::string>& BATTLE_RESOURCES() const;
    const std::vector<std::string>& Other_BattleRes() const { return otherBattleRes_; }
    // The update sheet names found by the scan, newest first.
    const std::vector<std::string>& UpdatePlist() const { return updatePlist_; }

    // Staged preload of the start-up loader.
    double getFrameCount(double count);
    void loadAtFrame(double count);

    // The basic loaders.
    void addSpritesPlist(const std::string& key, std::optional<PixelFormat> fmt = {});
    void addSingleSprite(const std::string& path, std::optional<PixelFormat> fmt = {});
    void addSingleSpriteWebp(const std::string& path, std::optional<PixelFormat> fmt = {});
    // Frees the sheet of a "RES_" key and its texture.
    void removeSpritesPlist(const std::string& key);
    void loadUpdatePlist();

    // Loading by area.
    void addLoginRes();
    void addCountrySelectAnimation();
    void addVideoLayerRes();
    void addBattleRes();
    void addBattleRes2();
    // Index 1 to 13 adds that place of BATTLE_RESOURCES and answers false; any other index adds the
    // other battle pictures and answers true.
    bool addBattleResAsync(int index);
    bool addOtherBatRes();
    void addBattleresBigWebp();
    void addMainRes();
    void addActivityRes();
    void addShopDrawRes();
    void addAllCrewRes() {}

    // Freeing after login and start-up.
    void removeLoadingRes();
    void removeVideoLayerRes();
    void cleanLoginAsset();
    void cleanLoginBigShipAsset();
    void cleanLoginHead();
    // The eight full-screen layers of the login background, the farthest first: the pictures that
    // cleanLoginBigShipAsset frees with the loading background.
    std::vector<std::string> loginAnimationLayers() const;
    void cleanUnopenRes();

    // Freeing after battles.
    void clearAfterBattle();
    void removeTankRes();
    void removeTankXRes();
    void removeSkillRes();
    void clearOtherResInBattle();
    void removeBattleMap();
    void clearSkillFrames();

    // Freeing ship pictures, taken as WebP.
    void removeAllTankMImage();
    void removeAllTankXImage();
    void removeAllTankFImage();
    void removeMyTankMImage();
    void removeMyTankXImage();
    void removeMyTankFImage();

    // Freeing by feature.
    void removeAllNpcImage();
    void cleanLongMatchCell();
    void removeAllPartsImage();
    void remove3dAssets();
    void removeChallengeRes();
    void removeShopAssets();
    void removeShopGetOfficerRes();
    void removeMainUserDetailDialog();
    void removeAllBadgetIcon();
    void removeSprite(const std::string& path);
    void removeAllCrewRes() {}
    // These areas hold nothing of their own to load or free.
    void removeNewGuideRes() {}
    void removeMainPartResBeforeBattle() {}
    void addTankRes() {}
    void addTankLvDaiRes(const std::vector<std::string>&, const std::vector<std::string>&) {}

  private:
    explicit resCfg(std::string language);

    void scanUpdatePlist();
    void registerFormat(const std::string& key, PixelFormat fmt);
    void addSheet(const std::string& key);
    void freeSheet(const std::string& key);
    void freeSheet(const std::string& plist, const std::string& texture);
    void freePicture(const std::string& path);
    void freePictures(const std::vector<std::string>& paths);
    void freeTankPictures(const std::vector<std::string>& types,
                          const std::function<std::string(const std::string&)>& picture, bool asWebp);
    std::string lang(const std::string& rest) const { return "languageRes/" + language_ + "/" + rest; }

    std::string language_;
    GameQueries queries_;
    std::vector<std::string> otherBattleRes_;
    std::vector<std::string> updatePlist_;
    std::vector<LoadEntry> preload_;
    std::size_t preloadIndex_ = 1;
};
