/*
 * Draws one recruited officer and opens that officer's detail dialog on a tap. setResult stores
 * the result, looks the id up in officerCfg and fills the head, name and pieces line from it;
 * mainButtonClick later works from the stored id alone. The cell can be filled again, so each call
 * sets the visibility of every node it may have hidden before.
 */
#include "app/ui/shop/ShopGetOfficerCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Officer.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, ShopGetOfficerCellUi);
// An officer of a recruit's reply, as the recruit's result dialog shows it.
static const DevOpener devOpener{"ShopGetOfficerCellUi",
                                 {.arguments = {{"officer", DevOpener::Kind::Json}},
                                  .sample = R"({"officerId":"2003","num":0,"turn":0})",
                                  .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                                      // The sample officer is wrapped as a reply with one entry,
                                      // so it passes through the same parser that reads a
                                      // recruit's results. If that yields nothing, the cell comes
                                      // back unfilled.
                                      auto cell = BaseUi::make<ShopGetOfficerCellUi>();
                                      const auto results = OfficerRecruit::results(
                                          {{"officers", nlohmann::json::array({listAt(args, 1)})}}, 1);
                                      if (!results.empty()) cell->setResult(results.front());
                                      return cell;
                                  }}};

namespace {
// The nodes that make up the head, hidden or shown together by setResult.
constexpr const char* kHead[] = {"qualityBg", "officerIconSprite", "officerBorderSp", "countryIconSprite"};
}  // namespace

ShopGetOfficerCellUi::ShopGetOfficerCellUi() : BaseUi(uiPath("shop", "ShopGetOfficerCellUi")) {
    FLEET_HANDLERS(ShopGetOfficerCellUi, mainButtonClick);
}

void ShopGetOfficerCellUi::setResult(const OfficerResult& result) {
    // Stored before the lookup, so even an unknown id replaces the previous officer and a tap
    // cannot open the old one.
    result_ = result;
    const std::string& id = result.officerId;
    const nlohmann::json& row = officerCfg::get(id);
    if (row.is_null()) {
        engine::log("ShopGetOfficerCellUi: officer ", id, " is not in officerCfg; shown without a head");
        for (const char* name : kHead)
            setShown(field(name), false);
        setStringForLabel("nameLable", "**");
    } else {
        // An earlier unknown id may have hidden these nodes, so they are shown again before their
        // textures are set.
        for (const char* name : kHead)
            setShown(field(name), true);
        loadTextureForSprite(field<engine::Sprite>("qualityBg"), Officer::getOfficerScene(id));
        loadTextureForSprite(field<engine::Sprite>("officerIconSprite"), Officer::getOfficerIconById(id));
        loadTextureForSprite(field<engine::Sprite>("officerBorderSp"), Officer::getOfficerBorder(id));
        loadTextureForSprite(
            field<engine::Sprite>("countryIconSprite"),
            "ccs/UiImages/banner/country_flag_" + engine::valueText(engine::member(row, "country")) + ".png");
        setStringForLabel("nameLable", getlocal("officer_name_" + id));
    }
    // At most one of the two lines shows. A num of 5 without turn gives the plain pieces line, 8
    // with turn set gives the other, and a num of 0 hides both whatever turn says.
    const bool pieces = result.num > 0 && !result.turn;
    const bool turned = result.num > 0 && result.turn;
    setShown(field("piecesLable"), pieces);
    setShown(field("activePieceLab"), turned);
    if (pieces) setStringForLabel("piecesLable", getlocal("shop_officer_pieces", {result.num}));
    if (turned) setStringForLabel("activePieceLab", getlocal("shop_officer_turn", {result.num}));
}

void ShopGetOfficerCellUi::mainButtonClick() {
    if (officerCfg::get(result_.officerId).is_null()) return;
    // The dialog is made by its registered name, so this class needs no include for it. The
    // argument types are spelled out because an empty pair of braces gives the template nothing to
    // deduce the callback type from.
    auto made =
        engine::ClassRegistry::instance().createWith<BaseUi, std::string, int, int, std::function<void()>>(
            "OfficerDetailedDialog", result_.officerId, 1, 0, {});
    // The cast gives null both when nothing was made and when the object is not a BaseDialog, so
    // both cases end at the log line.
    if (auto dialog = std::dynamic_pointer_cast<BaseDialog>(made)) {
        dialog->show();
        return;
    }
    engine::log("ShopGetOfficerCellUi: OfficerDetailedDialog is not part of the client yet");
}
