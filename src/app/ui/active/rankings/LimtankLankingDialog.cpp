/*
 * Requests a score ranking and turns the reply into list rows. The type is resolved once, at
 * construction, to a table entry that supplies the explanation, the request and the way a score is
 * read, so the remaining code has no branches per activity. `init` creates the list and sends the
 * request; a successful reply reaches `showRanking`, which appends the rows.
 */
#include "app/ui/active/rankings/LimtankLankingDialog.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LimtankLankingDialog, std::optional<int>);
static const DevOpener devOpener{"LimtankLankingDialog",
                                 {.arguments = {{"type", DevOpener::Kind::Number, true}}}};

const LimtankLankingDialog::Kind* LimtankLankingDialog::kindOf(int type) {
    // The table is static and constant, so the pointer handed out stays valid and the dialog can
    // keep it in `kind_`. A new ranking needs only a new entry here.
    static const std::vector<Kind> kinds = {
        {1, "limtankinfodes2",
         [](GameRequests& r, engine::ReplyCallback cb) { r.getLimTankRankingReward(std::move(cb)); }, "score",
         false},
        {2, "secretlabinfodes2",
         [](GameRequests& r, engine::ReplyCallback cb) { r.getSecretLabRink(std::move(cb)); }, "totalNum",
         true},
        {3, "paradeRankingDes",
         [](GameRequests& r, engine::ReplyCallback cb) { r.getParadeRank(std::move(cb)); }, "totalNum", true},
    };
    // Matched by the `type` field and not by position, so the order of the entries does not
    // matter.
    for (const Kind& kind : kinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// `kind_` is computed from `type_`, which relies on `type_` being declared first in the class,
// since members are initialised in declaration order.
LimtankLankingDialog::LimtankLankingDialog(std::optional<int> type)
    : BaseDialog(uiPath("active", "LimtankLankingDialog")), type_(type.value_or(1)), kind_(kindOf(type_)) {}

void LimtankLankingDialog::bindLocalString() {
    setLocalStringForLabel("titleLable", "ranktitle");
    showExplanation();
}

void LimtankLankingDialog::showExplanation() {
    auto* label = field<engine::Label>("infoLable");
    if (!label) return;
    // Hidden before the checks below, so the label's own text does not show for an unknown type
    // either.
    label->setVisible(false);
    if (!kind_ || !label->parent()) return;
    // The label lends its size, anchor and position to the rich text, so moving or resizing it in
    // the layout moves the explanation as well.
    auto rich =
        RichTextNode::create(label->contentSize(), getlocal(kind_->explanation) + getlocal("limtankinfodes4"),
                             "", kExplanationFontSize);
    rich->setName("infoRichText");
    rich->setAnchorPoint(label->anchorPoint());
    rich->setPosition(label->position());
    label->parent()->addChild(rich);
}

void LimtankLankingDialog::init() {
    BaseDialog::init();
    // The list is created before the request goes out because `showRanking` discards a reply when
    // there is no list.
    if (auto* panel = field("listView")) {
        const engine::Size row = LimtankCellUi::staticSize();
        listView_ = ListView::create(*panel, row.width, row.height, 1);
        listView_->clear();
    }
    // An unknown type sends no request and leaves the list empty.
    if (!kind_) return;
    GameRequests sender = requests();
    kind_->request(sender, onSuccess([this](const nlohmann::json& data) { showRanking(data); }));
}

void LimtankLankingDialog::showRanking(const nlohmann::json& data) {
    if (!listView_ || !kind_) return;
    const std::string unit = kind_->withUnit ? getlocal("secretlabinfodes3") : std::string();
    int place = 0;
    // Places come from the order of the reply alone; scores are neither compared nor sorted here,
    // so equal scores still get different places.
    for (const nlohmann::json& entry : engine::arrayOr(engine::member(data, "rank"))) {
        // Incremented before use, so the first entry is "1" and gets a medal in its cell. A third
        // entry with a score of 250 becomes place "3" with "250" and the unit, if the kind has
        // one.
        const std::string at = std::to_string(++place);
        const std::string name = engine::valueText(engine::member(entry, "name"));
        const std::string score = engine::valueText(engine::member(entry, kind_->scoreField)) + unit;
        // The texts are copied into the factory, so building a row later does not depend on the
        // reply still existing.
        listView_->addCell([at, name, score]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<LimtankCellUi>(at, name, score);
        });
    }
}
