/*
 * Maps sheet keys to files, and loads or frees sprite sheets and pictures through
 * `ResourceCache::current()`. `load` must come before `instance`: it builds the single record,
 * whose constructor scans for update sheets. Where an operation sets a sheet's pixel format, it
 * does so before the sheet is added. The freeing operations gather paths or keys and pass them to
 * the private `free...` helpers, which drop frames and textures. Ship pictures and the country map
 * depend on the queries given to `setGameQueries`. The start-up preload runs through
 * `getFrameCount`, then repeated calls of `loadAtFrame`.
 */
#include "app/config/resCfg.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "app/assets/AssetModule.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The shipped platform format of sheet textures and large pictures.
const std::string kPlatformFormat = "webp";

// Base names under "ccs/plist/", without an ending; `group` adds the folder and both endings. The
// key does not predict the name: "RES_Challenge" is sheet "battle", and "RES_Mainsea" is wave 2
// while "RES_Mainsea2" is wave 1.
const std::map<std::string, std::string>& sheetNames() {
    static const std::map<std::string, std::string> names = {
        {"RES_Challenge", "battle"},
        {"RES_ArenaSectionEffect", "effectArenaSection"},
        {"RES_Weather0", "sunny_weather0"},
        {"RES_Weather1", "sunny_weather1"},
        {"RES_Weather2", "sunny_weather2"},
        {"RES_Weather3", "sunny_weather3"},
        {"RES_battleEffectOpen", "battleEffectOpen"},
        {"RES_battleEffectEnter", "battleEffectEnter"},
        {"RES_BattleRain", "battleRain"},
        {"RES_BattleRes0", "battleResources0"},
        {"RES_BattleRes1", "battleResources1"},
        {"RES_BattleRes2", "battleResources2"},
        {"RES_BattleRes3", "battleResources3"},
        {"RES_SkillRes", "skill"},
        {"RES_BeginnersGuide", "beginnersGuide"},
        {"RES_Common", "common"},
        {"RES_CommonBg", "commonBg"},
        {"RES_CommonBg2", "commonBg2"},
        {"RES_CountrySelectEffect1", "effectCountry1"},
        {"RES_CountrySelectEffect2", "effectCountry2"},
        {"RES_CountrySelectEffect3", "effectCountry3"},
        {"RES_CountrySelectAnimation1", "effectSelectCountry1"},
        {"RES_CountrySelectAnimation2", "effectSelectCountry2"},
        {"RES_CountrySelectAnimation3", "effectSelectCountry3"},
        {"RES_ShipUpgradeEffect", "effectShipUpgrade"},
        {"RES_PartsUpgradeEffect", "effectPartUpgrade"},
        {"RES_goldEgg", "goldEgg"},
        {"RES_Icon", "icon"},
        {"RES_Image9", "image9"},
        {"RES_legion", "legion"},
        {"RES_LongMarch", "longMarch"},
        {"RES_Login", "login"},
        {"RES_MainUiFeeling", "mainUiFeeling"},
        {"RES_Mainsea", "mainUiShipWave2"},
        {"RES_Mainsea2", "mainUiShipWave1"},
        {"RES_Mall", "mall"},
        {"RES_Active1", "newactivity"},
        // The gunnery game's two ship deaths and its shell blast.
        {"RES_Die1", "gunnerDie1"},
        {"RES_Die2", "gunnerDie2"},
        {"RES_GunnerBlast", "gunnerBlast"},
        {"RES_ShopDraw1", "shopDrawEffect1"},
        {"RES_OfficerHeadIcon", "officerHeadIcon"},
        {"RES_Skill_Effect1", "skillEffect1"},
        {"RES_Skill_Effect3", "skillEffect3"},
        {"RES_VideoLayer1", "videoLayer1"},
        {"RES_VideoLayer2", "videoLayer2"},
        {"RES_NewlimtActivity", "newlimtActivity"},
    };
    return names;
}

// Four bytes a pixel against two: a 1024 by 1024 texture takes 4 MiB in the first format and 2 MiB
// in the second.
constexpr PixelFormat k8888 = PixelFormat::RGBA8888;
constexpr PixelFormat k4444 = PixelFormat::RGBA4444;

// Preloaded in this order. The second field must be a loader name that `loadAtFrame` knows, or the
// entry is logged and skipped.
const std::vector<resCfg::LoadEntry>& LoginResources() {
    static const std::vector<resCfg::LoadEntry> list = {
        {"RES_Login", "addSpritesPlist", k8888},
        {"RES_CountrySelectEffect1", "addSpritesPlist", k8888},
        {"RES_CountrySelectEffect2", "addSpritesPlist", k8888},
        {"RES_CountrySelectEffect3", "addSpritesPlist", k8888},
        {"RES_CountrySelectAnimation1", "addSpritesPlist", k4444},
        {"RES_CountrySelectAnimation2", "addSpritesPlist", k4444},
        {"RES_CountrySelectAnimation3", "addSpritesPlist", k4444},
    };
    return list;
}

const std::vector<resCfg::LoadEntry>& MainResources() {
    static const std::vector<resCfg::LoadEntry> list = {
        {"RES_Challenge", "addSpritesPlist", k8888},       {"RES_Icon", "addSpritesPlist", k8888},
        {"RES_Common", "addSpritesPlist", k4444},          {"RES_CommonBg", "addSpritesPlist", k8888},
        {"RES_CommonBg2", "addSpritesPlist", k8888},       {"RES_Image9", "addSpritesPlist", k8888},
        {"RES_MainUiFeeling", "addSpritesPlist", k8888},   {"RES_NewlimtActivity", "addSpritesPlist", k8888},
        {"RES_OfficerHeadIcon", "addSpritesPlist", k8888},
    };
    return list;
}

const std::vector<resCfg::LoadEntry>& CommonSingleImages() {
    static const std::vector<resCfg::LoadEntry> list = {
        {"ccs/BigImages/background/countryBattle_img_bg_1.png", "addSingleSpriteWebp", k8888},
    };
    return list;
}

// The names followed by one ending: prefix + each name + suffix.
std::vector<std::string> expand(const std::string& prefix, const std::vector<std::string>& names,
                                const std::string& suffix) {
    std::vector<std::string> paths;
    for (const auto& name : names)
        paths.push_back(prefix + name + suffix);
    return paths;
}

// Both ends are included, and a `first` above `last` gives an empty list. Numbers are not padded,
// so leading zeros belong in the prefix: "battleChallenge_img_0" with 1 to 6 gives
// "battleChallenge_img_01" to "battleChallenge_img_06".
std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    std::vector<std::string> paths;
    for (int n = first; n <= last; ++n)
        paths.push_back(prefix + std::to_string(n) + suffix);
    return paths;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The whole text must be a number that fits: "12" gives 12, while "12a", an empty text or an
// overflow gives 0 with a log line.
long long versionCode(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::log("resCfg: resource version \"", text, "\" is not a number; no update sheets");
        return 0;
    }
    return value;
}

// An unset `std::function` throws when called, so it is tested first; the answer is then an empty
// list or an empty optional.
template <class T>
T ask(const std::function<T()>& query) {
    return query ? query() : T{};
}

std::unique_ptr<resCfg>& record() {
    static std::unique_ptr<resCfg> loaded;
    return loaded;
}

}  // namespace

// `lang` reads `language_`, so that member must stay declared before `otherBattleRes_`: members
// are built in the order of their declaration, not of this list. The scan uses `FileUtils` and
// `KeyValueStore`, so both must be ready before `load`.
resCfg::resCfg(std::string language)
    : language_(std::move(language)),
      otherBattleRes_{"ccs/BigImages/background/commonPanelBg_img_level2.webp",
                      "ccs/UiImages/battle/winLose_img_win_bg.webp", lang("skillFont.png")} {
    scanUpdatePlist();
}

// The new record is built before the old one is destroyed. References to the old one must then be
// dropped, and its game queries and preload progress are gone, so `setGameQueries` has to be
// called again.
resCfg& resCfg::load(const std::string& language) {
    record().reset(new resCfg(language));
    return *record();
}

bool resCfg::isLoaded() {
    return record() != nullptr;
}

resCfg& resCfg::instance() {
    if (!record()) throw std::logic_error("resCfg is used before it is loaded");
    return *record();
}

void resCfg::reset() {
    record().reset();
}

std::string resCfg::pngOrJpg2Webp(const std::string& path) {
    return AssetModule::current().picNameFix(path);
}

// "RES_Weather0" gives "ccs/plist/sunny_weather0.plist" and "ccs/plist/sunny_weather0.webp". The
// names are only composed; whether the files exist is not checked.
std::optional<resCfg::Group> resCfg::group(const std::string& key) const {
    auto it = sheetNames().find(key);
    if (it == sheetNames().end()) return std::nullopt;
    std::string base = "ccs/plist/" + it->second;
    return Group{base + ".plist", base + "." + kPlatformFormat};
}

// The order matters: `addBattleResAsync` picks a sheet by its place here, so index 1 is
// "RES_Weather0" and index 13 is "RES_Challenge".
const std::vector<std::string>& resCfg::BATTLE_RESOURCES() const {
    static const std::vector<std::string> keys = {
        "RES_Weather0",   "RES_Weather1",         "RES_Weather2",   "RES_Weather3",      "RES_BattleRes0",
        "RES_BattleRes1", "RES_BattleRes2",       "RES_BattleRes3", "RES_Skill_Effect1", "RES_Skill_Effect3",
        "RES_SkillRes",   "RES_battleEffectOpen", "RES_Challenge",
    };
    return keys;
}

// Update sheets are named "v<version>_<sub>plist". Within a version the subs count up from 0 and the
// first missing one ends that version; the list is kept newest first.
void resCfg::scanUpdatePlist() {
    auto& files = engine::FileUtils::instance();
    long long version = versionCode(engine::KeyValueStore::current().getString("current-version-code", "0"));
    // With stored version 2 and sheets v0_0, v0_1 and v2_0, the loop passes over the gap at
    // version 1 and leaves v2_0, v0_1, v0_0, since each find goes to the front. Both limits are
    // inclusive, so a version can have at most 101 subs.
    for (long long i = 0; i <= version; ++i) {
        for (int s = 0; s <= 100; ++s) {
            std::string name = "v" + std::to_string(i) + "_" + std::to_string(s) + "plist";
            if (!files.isFileExist("UpdatePlist/" + name + ".plist")) break;
            if (std::find(updatePlist_.begin(), updatePlist_.end(), name) == updatePlist_.end())
                updatePlist_.insert(updatePlist_.begin(), name);
        }
    }
}

// The newest sheet is added first, so its frame is the one kept when several updates hold the same
// name. The file is looked for again because the list dates from the construction of the record.
void resCfg::loadUpdatePlist() {
    auto& files = engine::FileUtils::instance();
    for (const auto& name : updatePlist_) {
        std::string plist = "UpdatePlist/" + name + ".plist";
        if (files.isFileExist(plist))
            ResourceCache::current().addSpriteFrames(plist, "UpdatePlist/" + name + ".webp");
    }
}

// Queues the three lists and answers the progress step that leaves room for one `loadAtFrame` call
// per entry before 100. The lists hold 17 entries: from 0 the step is min(1, 100/17) = 1, from 90
// it is 10/17, about 0.59. Each call appends the lists again, so call it once per preload.
double resCfg::getFrameCount(double count) {
    for (const auto* list : {&LoginResources(), &MainResources(), &CommonSingleImages()})
        preload_.insert(preload_.end(), list->begin(), list->end());
    if (preload_.empty()) return 1;
    return std::min(1.0, (100 - count) / static_cast<double>(preload_.size()));
}

// Below 100 each call loads one entry, which spreads the work; a call with 100 or more loads what
// is left, then empties the queue so that a later preload starts afresh.
void resCfg::loadAtFrame(double count) {
    auto loadEntry = [this](const LoadEntry& entry) {
        if (entry.func == "addSpritesPlist")
            addSpritesPlist(entry.img, entry.fmt);
        else if (entry.func == "addSingleSpriteWebp")
            addSingleSpriteWebp(entry.img, entry.fmt);
        else
            engine::log("resCfg: no loader named ", entry.func, " for ", entry.img);
    };
    if (count < 100) {
        // `preloadIndex_` counts from 1, hence the `- 1`; once it passes the end, calls below 100
        // do nothing.
        if (preloadIndex_ <= preload_.size()) loadEntry(preload_[preloadIndex_++ - 1]);
        return;
    }
    for (; preloadIndex_ <= preload_.size(); ++preloadIndex_)
        loadEntry(preload_[preloadIndex_ - 1]);
    preload_.clear();
    preloadIndex_ = 1;
}

// The format goes first: it is registered under the texture's path and has to be known when the
// sheet's texture is made. Without a given format, RGBA8888 is used.
void resCfg::addSpritesPlist(const std::string& key, std::optional<PixelFormat> fmt) {
    registerFormat(key, fmt.value_or(k8888));
    addSheet(key);
}

// A single picture gets its format through the cache's shared default. That is set to RGBA8888
// afterwards, whatever it was before, so that later pictures do not inherit this one's format.
void resCfg::addSingleSprite(const std::string& path, std::optional<PixelFormat> fmt) {
    auto& cache = ResourceCache::current();
    cache.setDefaultPixelFormat(fmt.value_or(k8888));
    cache.addImage(path);
    cache.setDefaultPixelFormat(k8888);
}

void resCfg::addSingleSpriteWebp(const std::string& path, std::optional<PixelFormat> fmt) {
    addSingleSprite(pngOrJpg2Webp(path), fmt);
}

void resCfg::registerFormat(const std::string& key, PixelFormat fmt) {
    if (auto g = group(key))
        ResourceCache::current().registerTexturePixelFormat(g->texture, fmt);
    else
        engine::log("resCfg: no sheet group ", key);
}

void resCfg::removeSpritesPlist(const std::string& key) {
    freeSheet(key);
}

void resCfg::addSheet(const std::string& key) {
    if (auto g = group(key))
        ResourceCache::current().addSpriteFrames(g->plist, g->texture);
    else
        engine::log("resCfg: no sheet group ", key);
}

// An unknown key is passed over without a log line, unlike in `addSheet`.
void resCfg::freeSheet(const std::string& key) {
    if (auto g = group(key)) freeSheet(g->plist, g->texture);
}

// Frames and texture are separate entries in the cache, so both are removed; the frames go first,
// as they refer to the texture.
void resCfg::freeSheet(const std::string& plist, const std::string& texture) {
    auto& cache = ResourceCache::current();
    cache.removeSpriteFramesFromFile(plist);
    cache.removeTextureForKey(texture);
}

// A picture may be cached as a frame and as a texture under the same path, so both are dropped. An
// empty path, which a picture query could give, is ignored.
void resCfg::freePicture(const std::string& path) {
    if (path.empty()) return;
    auto& cache = ResourceCache::current();
    cache.removeSpriteFrameByName(path);
    cache.removeTextureForKey(path);
}

void resCfg::freePictures(const std::vector<std::string>& paths) {
    for (const auto& path : paths)
        freePicture(path);
}

// The path must be the one the picture was cached under, so `asWebp` chooses between the query's
// answer as it stands and the name `pngOrJpg2Webp` makes of it. An unset query frees nothing.
void resCfg::freeTankPictures(const std::vector<std::string>& types,
                              const std::function<std::string(const std::string&)>& picture, bool asWebp) {
    if (!picture) return;
    for (const auto& type : types) {
        std::string path = picture(type);
        freePicture(asWebp ? pngOrJpg2Webp(path) : path);
    }
}

// ---- Loading by area ----

void resCfg::addLoginRes() {
    loadUpdatePlist();
    // The six country sheets only get their formats here; `addCountrySelectAnimation` adds them
    // later and registers none itself, so this call should come first.
    for (const char* key :
         {"RES_Login", "RES_CountrySelectEffect1", "RES_CountrySelectEffect2", "RES_CountrySelectEffect3"})
        registerFormat(key, k8888);
    for (const char* key :
         {"RES_CountrySelectAnimation1", "RES_CountrySelectAnimation2", "RES_CountrySelectAnimation3"})
        registerFormat(key, k4444);
    addSheet("RES_Login");
    addSheet("RES_Image9");
}

void resCfg::addCountrySelectAnimation() {
    for (const char* key :
         {"RES_CountrySelectEffect1", "RES_CountrySelectEffect2", "RES_CountrySelectEffect3",
          "RES_CountrySelectAnimation1", "RES_CountrySelectAnimation2", "RES_CountrySelectAnimation3"})
        addSheet(key);
}

void resCfg::addVideoLayerRes() {
    loadUpdatePlist();
    registerFormat("RES_VideoLayer1", k8888);
    registerFormat("RES_VideoLayer2", k8888);
    addSheet("RES_VideoLayer1");
    addSheet("RES_VideoLayer2");
}

// Registers formats only. The sheets follow through `addBattleRes2` or `addBattleResAsync`, the
// skill font through `addOtherBatRes`; this has to run before them for its RGBA4444 choice to
// count.
void resCfg::addBattleRes() {
    loadUpdatePlist();
    for (const char* key : {"RES_Skill_Effect1", "RES_Skill_Effect3", "RES_battleEffectOpen"})
        registerFormat(key, k4444);
    ResourceCache::current().registerTexturePixelFormat(lang("skillFont.png"), k4444);
}

void resCfg::addBattleRes2() {
    for (const char* key :
         {"RES_Skill_Effect1", "RES_Skill_Effect3", "RES_battleEffectOpen", "RES_Challenge"})
        addSheet(key);
}

// Counting the index up from 1 spreads the loading over several calls: 1 to 13 add one sheet each,
// and 14 adds the remaining pictures and answers true, the sign to stop.
bool resCfg::addBattleResAsync(int index) {
    const auto& keys = BATTLE_RESOURCES();
    if (index >= 1 && index <= static_cast<int>(keys.size())) {
        addSheet(keys[index - 1]);
        return false;
    }
    return addOtherBatRes();
}

bool resCfg::addOtherBatRes() {
    for (const auto& path : otherBattleRes_)
        ResourceCache::current().addImage(path);
    return true;
}

void resCfg::addBattleresBigWebp() {
    ResourceCache::current().addImage("ccs/BigImages/background/countryBattle_img_bg_1.webp");
}

// Only the two wave sheets are added here; the sheets of `MainResources` come from the start-up
// preload.
void resCfg::addMainRes() {
    loadUpdatePlist();
    registerFormat("RES_Mainsea", k8888);
    registerFormat("RES_Mainsea2", k8888);
    addSheet("RES_Mainsea");
    addSheet("RES_Mainsea2");
}

void resCfg::addActivityRes() {
    loadUpdatePlist();
    registerFormat("RES_Active1", k8888);
    addSheet("RES_Active1");
}

void resCfg::addShopDrawRes() {
    loadUpdatePlist();
    registerFormat("RES_ShopDraw1", k8888);
    addSheet("RES_ShopDraw1");
    addSheet("RES_Mall");
}

// ---- Freeing after login and start-up ----

void resCfg::removeLoadingRes() {
    freePictures({lang("loadingBg.jpg"), "loginUpdate/logo2.png", "loginUpdate/LoginProgress2.png",
                  "loginUpdate/LoginProgressc2.png", "loginUpdate/LoginProgressB2.png",
                  "loginUpdate/LoginProgressc_pro01.png", "ccs/BigImages/commonPanel/ServerBg.png",
                  lang("logo.png"), "ccs/Particle/Login_RedSun.png", "ccs/Particle/Login_YellowSun.png",
                  "ccs/Particle/login_star.png"});
    freeSheet("RES_Login");
}

void resCfg::removeVideoLayerRes() {
    freeSheet("RES_VideoLayer1");
    freeSheet("RES_VideoLayer2");
}

void resCfg::cleanLoginAsset() {
    for (const char* key : {"RES_CountrySelectEffect1", "RES_CountrySelectEffect2",
                            "RES_CountrySelectEffect3", "RES_CountrySelectAnimation1",
                            "RES_CountrySelectAnimation2", "RES_CountrySelectAnimation3", "RES_Login"})
        freeSheet(key);
    // These two sheets have no "RES_" key, so they are freed by their paths.
    freeSheet("ccs/plist/loginSelectEffect.plist", "ccs/plist/loginSelectEffect.webp");
    freeSheet(kLoadingGlowSheet, kLoadingGlowTexture);
}

// `cleanLoginBigShipAsset` takes its list from here, so a layer added here is also freed there.
// For language "en" the first path is "languageRes/en/loginAnim/login_skyB.webp".
std::vector<std::string> resCfg::loginAnimationLayers() const {
    return expand(lang("loginAnim/login_"),
                  {"skyB", "backB", "back", "midBackB", "mid", "midFrontB", "frontB", "front"}, ".webp");
}

void resCfg::cleanLoginBigShipAsset() {
    auto paths = loginAnimationLayers();
    paths.push_back(lang("loadingBg.webp"));
    freePictures(paths);
}

void resCfg::cleanLoginHead() {
    for (int i = 1; i <= 3; ++i)
        freePictures(
            numbered("ccs/BigImages/userHead/userHead_country" + std::to_string(i) + "_", 1, 4, ".webp"));
}

// Frees the country map while the feature is closed to the player: the "funCountry" switch is
// missing or 0, or the player's level is below the needed one. Level 20 against a needed 30 frees
// it; level 30 with the switch on keeps it.
void resCfg::cleanUnopenRes() {
    auto funCountry = queries_.switchRecord ? queries_.switchRecord("funCountry") : std::nullopt;
    bool closed = !funCountry || *funCountry == 0;
    // A missing value counts as 0, so an unknown player level is below any positive need, while
    // two missing values compare as equal and free nothing.
    bool belowLevel =
        ask(queries_.playerLevel).value_or(0) < ask(queries_.countryBattleNeedLevel).value_or(0);
    if (closed || belowLevel) freePicture("ccs/BigImages/countryBattle/countryBattleMap.jpg");
}

// ---- Freeing after battles ----

void resCfg::clearAfterBattle() {
    removeTankRes();
    removeSkillRes();
    removeAllTankMImage();
    removeAllTankXImage();
    clearOtherResInBattle();
}

// Covers the ship types of the last battle and takes the paths as given, not as WebP. The types
// are asked for at this moment, so the battle's data must still be there.
void resCfg::removeTankRes() {
    freeTankPictures(ask(queries_.getBattleTankTypes), queries_.getTankFImage, false);
}

void resCfg::removeTankXRes() {
    freeTankPictures(ask(queries_.getBattleTankTypes), queries_.getTankXImage, false);
}

void resCfg::removeSkillRes() {
    for (const char* key : {"RES_SkillRes", "RES_Skill_Effect1", "RES_Skill_Effect3"})
        freeSheet(key);
}

void resCfg::clearOtherResInBattle() {
    freePictures({"font/battle_number_baoji.png", "font/battle_number_putong.png", "ccs/Particle/chuan_1.png",
                  "ccs/Particle/chuan.png", "ccs/Particle/yanwu01.png", "ccs/Particle/tuowei.png",
                  lang("skillFont.png")});
    // Together with `removeSkillRes` this frees the sheets of `BATTLE_RESOURCES` except
    // "RES_Challenge", which also belongs to the start-up list `MainResources` and stays loaded.
    for (const char* key : {"RES_Weather0", "RES_Weather1", "RES_Weather2", "RES_Weather3", "RES_BattleRes0",
                            "RES_BattleRes1", "RES_BattleRes2", "RES_BattleRes3", "RES_BattleRain",
                            "RES_battleEffectOpen", "RES_battleEffectEnter"})
        freeSheet(key);
}

void resCfg::removeBattleMap() {
    auto paths = expand("scene/land_", {"factory", "urban", "forest", "snow", "beach", "grass"}, ".jpg");
    append(paths, numbered("ccs/BigImages/skill/ceshi", 1, 6, ".png"));
    freePictures(paths);
}

// Each series has its own numbering: "Frame_" runs from 1 to 12 with the extra pictures 6B and
// 10B, and "SkillFire_" from 0003 to 0007, the zeros being part of the prefix.
void resCfg::clearSkillFrames() {
    auto paths = expand(
        "ccs/BigImages/skillEffect1/",
        {"skillAircraft_1A", "skillBomb_1A", "skillBomb_1B", "skillBomb_1C", "skillBomb_2A", "skillTank_FS"},
        ".png");
    append(paths, numbered("ccs/BigImages/skillEffect2/Frame_", 1, 12, ".png"));
    append(paths, expand("ccs/BigImages/skillEffect2/Frame_", {"6B", "10B"}, ".png"));
    append(paths, numbered("ccs/BigImages/skillEffect2/SkillFire_000", 3, 7, ".png"));
    paths.push_back("ccs/BigImages/skillEffect6/skillEffect6_10A.png");
    freePictures(paths);
}

// ---- Freeing ship pictures ----

void resCfg::removeAllTankMImage() {
    // Goes over the types of `tankCfg`, owned or not, so it also reaches ships the player does not
    // have; the `removeMyTank...` operations cover only the player's own types.
    freeTankPictures(ask(queries_.tankCfgIds), queries_.getTankMImage, true);
}

void resCfg::removeAllTankXImage() {
    freeTankPictures(ask(queries_.tankCfgIds), queries_.getTankXImage, true);
}

void resCfg::removeAllTankFImage() {
    freeTankPictures(ask(queries_.tankCfgIds), queries_.getTankFImage, true);
}

void resCfg::removeMyTankMImage() {
    freeTankPictures(ask(queries_.getAllTankType), queries_.getTankMImage, true);
}

void resCfg::removeMyTankXImage() {
    freeTankPictures(ask(queries_.getAllTankType), queries_.getTankXImage, true);
}

void resCfg::removeMyTankFImage() {
    freeTankPictures(ask(queries_.getAllTankType), queries_.getTankFImage, true);
}

// ---- Freeing by feature ----

void resCfg::removeAllNpcImage() {
    for (const char* boss : {"90001", "90002", "90003", "90004", "90005"}) {
        if (queries_.getTankFImage) freePicture(queries_.getTankFImage(boss));
        if (queries_.getTankLightFImage) freePicture(queries_.getTankLightFImage(boss));
    }
    freePicture("ccs/BigImages/commonPanel/BigBossBg.png");
    freePictures(numbered("ccs/BigImages/allianceNpc/bossTank", 1, 4, ".jpg"));
}

void resCfg::cleanLongMatchCell() {
    auto paths = expand("ccs/BigImages/countryBattle/countryBattle_img_",
                        {"Anti", "battleIslands", "bigCarriers", "deep", "killU", "mediumCarriers", "pve",
                         "pvp", "smallCarriers", "what", "Wolves"},
                        "_1.webp");
    paths.push_back("ccs/BigImages/countryBattle/countryBattlezhu.webp");
    freePictures(paths);
}

void resCfg::removeAllPartsImage() {
    freePictures(numbered("ccs/BigImages/equip/parts_", 1, 60, ".png"));
}

// Five colours with four pictures each, "draw_img_bai0.webp" to "draw_img_cheng3.webp", and the
// star. `removeShopAssets` frees some of the same pictures (zi0 to zi2 and the star), so either
// call drops them for both users.
void resCfg::remove3dAssets() {
    for (const char* colour : {"bai", "lv", "lan", "zi", "cheng"})
        freePictures(numbered(std::string("ccs/BigImages/background/draw_img_") + colour, 0, 3, ".webp"));
    freePicture("ccs/BigImages/background/draw_img_star.webp");
}

void resCfg::removeChallengeRes() {
    auto paths = numbered("ccs/BigImages/background/stage_", 1, 10, ".webp");
    append(paths, numbered("ccs/BigImages/background/battleChallenge_img_0", 1, 6, ".webp"));
    freePictures(paths);
}

void resCfg::removeShopAssets() {
    freeSheet("RES_ShopDraw1");
    auto paths = expand(lang("shop/mall_img_"),
                        {"chaojitegong", "chujitegong", "gaojitegong", "zhongjitegong"}, "_1.webp");
    paths.push_back(lang("shop/mall_icon_2.webp"));
    paths.push_back("ccs/BigImages/mainUiFeeling/shop_img_drawbg.webp");
    append(paths, expand("ccs/BigImages/background/draw_img_", {"zi0", "zi1", "zi2", "zi4", "star", "yun"},
                         ".webp"));
    paths.push_back("font/draw_img_zi4.webp");
    paths.push_back("ccs/plist/mall.webp");
    freePictures(paths);
}

void resCfg::removeShopGetOfficerRes() {
    freeSheet("ccs/plist/officerRewardEffect.plist", "ccs/plist/officerRewardEffect.webp");
    freePictures(
        expand("ccs/BigImages/background/",
               {"officer_getMore_02", "officer_getMore_03", "officer_getMore_04", "officer_recruit_bg",
                "officer_ten_bookLight", "officer_ten_bookSun", "shopOfficer_Book_01", "shopOfficer_Book_02",
                "shopOfficer_Book_03", "shop_img_drawbg"},
               ".webp"));
}

void resCfg::removeMainUserDetailDialog() {
    freePictures({"ccs/plist/login.png", "ccs/BigImages/background/commonPanelBg_img_1.webp",
                  "ccs/BigImages/background/commonPanelBg_img_2.webp"});
}

// The numbers have gaps (no 5 or 7, nothing from 11 to 13) and the parts differ by badge, so the
// names are listed whole instead of being counted by `numbered`.
void resCfg::removeAllBadgetIcon() {
    freePictures(expand("ccs/Particle/allianceBadge",
                        {"1_Par04", "2_Par01", "2_Par02", "2_Par03",  "3_Par01",  "4_Par01",  "4_Par02",
                         "4_Par03", "4_Par04", "6_Par02", "6_Par03",  "8_Par01",  "8_Par02",  "8_Par03",
                         "8_Par04", "9_Par01", "9_Par02", "10_Par01", "10_par02", "14_Par01", "14_Par02"},
                        ".png"));
}

// The path is given without its ending: "a/b" frees "a/b.webp".
void resCfg::removeSprite(const std::string& path) {
    freePicture(path + ".webp");
}

namespace {
// Building this global hands `reset` to the registry under the Game layer. Once it has run,
// `isLoaded` is false and `instance` throws until `load` is called again.
const engine::ResetRegistry::Entry kReset{"resCfg", engine::ResetRegistry::Layer::Game,
                                          [] { resCfg::reset(); }};
}  // namespace
