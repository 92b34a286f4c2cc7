/*
 * Takes a wave number from an edit box and passes it on only when it lies within the range the
 * defence record allows. init builds the box and fills in the record's maximum; the confirm parses
 * the text through waveOf, checks it against both limits and calls the callback. A refused number
 * leaves the dialog open with a toast that says why.
 */
#include "app/ui/defenseOil/DefenseOilSelectWaveDialog.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/Expendition.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/EditBox.h"

namespace {
const engine::ClassRegistrar<BaseUi, DefenseOilSelectWaveDialog> registrar{
    "DefenseOilSelectWaveDialog", [](const nlohmann::json&) {
        // Opened by name, the dialog gets an empty callback, so a valid confirm does nothing.
        return BaseUi::make<DefenseOilSelectWaveDialog>(DefenseOilSelectWaveDialog::Callback{});
    }};

constexpr int kFontSize = 28;

// Reads the record anew at each call, with 0 as the fallback, so no limit is held while the dialog
// is open.
long long defenceValue(const char* key) {
    return engine::wholeOr(engine::member(Expendition::instance().getDefenseData(), key), 0, key);
}
}  // namespace

DefenseOilSelectWaveDialog::DefenseOilSelectWaveDialog(Callback callback)
    : BaseDialog(uiPath("defenseOil", "DefenseOilSelectWaveDialog")), callback_(std::move(callback)) {
    FLEET_HANDLERS(DefenseOilSelectWaveDialog, okButtonClick, cancelButtonClick);
}

void DefenseOilSelectWaveDialog::init() {
    BaseDialog::init();
    setLocalStringForLabel("titleLabel", "defenseOil_btn_saodang");
    setLocalStringForLabel("sweepDescLabel", "defenseOilWave_info1");
    setLocalStringForLabel("stopDescLabel", "defenseOilWave_info2");
    setLocalStringForButton("okButton", "confirm");
    setLocalStringForButton("cancelButton", "cancel");
    auto* place = findField("inputPanel");
    if (!place) return;
    const engine::Size size = place->contentSize();
    // The + 1 skips the leading '#' of the picture name, as the texture type already says that it
    // is a frame.
    editBox_ = engine::EditBox::create(size, kBoxPicture + 1, engine::TextureType::Frame);
    editBox_->setName("waveEditBox");
    editBox_->setInputMode(engine::EditBox::InputMode::SingleLine);
    editBox_->setReturnType(engine::EditBox::ReturnType::Done);
    editBox_->setFont(getFont(), kFontSize);
    editBox_->setPlaceHolder("");
    editBox_->setMaxLength(kMaxCharacters);
    editBox_->setText(std::to_string(defenceValue("maxDefense")));
    editBox_->setAnchorPoint({0.5, 0.5});
    editBox_->setPosition(size.width / 2, size.height / 2);
    place->addChild(editBox_);
}

// The length check comes before std::stoll, so the number can't overflow. Leading zeros pass:
// "007" gives 7, and "000" gives 0, which okButtonClick refuses.
std::optional<long long> DefenseOilSelectWaveDialog::waveOf(const std::string& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(kMaxCharacters)) return std::nullopt;
    // The unsigned char matters: std::isdigit is undefined for the negative values that bytes of
    // non-ASCII text may have as plain char.
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoll(text);
}

void DefenseOilSelectWaveDialog::okButtonClick() {
    const auto wave = waveOf(editBox_ ? editBox_->text() : std::string());
    if (!wave || *wave == 0) {
        CommonDialogTool::tips(getlocal("defenseOilErrorInput"));
        return;
    }
    const long long highest = defenceValue("maxDefense");
    // With cdn = 12 and maxDefense = 20, waves 13 to 20 pass, 21 gets the upper toast and 12 the
    // lower. If both are 20, no number passes.
    const long long lowest = defenceValue("cdn") + 1;
    if (*wave > highest) {
        CommonDialogTool::tips(getlocal("defenseOilMaxLv", {highest}));
        return;
    }
    if (*wave < lowest) {
        CommonDialogTool::tips(getlocal("defenseOilMinLv", {lowest}));
        return;
    }
    // The dialog hands itself over because it doesn't close here; the callback has to do that.
    if (callback_) callback_(*this, *wave);
}
