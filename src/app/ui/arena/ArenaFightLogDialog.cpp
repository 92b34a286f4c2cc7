/*
 * Shows a list of fights under a given title. The constructor only stores the type, title and
 * content; `init` sets up the frame, picks the entries out of the content and hands the list one
 * builder function for each, which makes an `ArenaFightLogCellUi` of the dialog's type when it is
 * run.
 */
#include "app/ui/arena/ArenaFightLogDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/arena/ArenaFightLogCellUi.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ArenaFightLogDialog, int, std::string, nlohmann::json);
static const DevOpener devOpener{
    "ArenaFightLogDialog",
    {.request = DevOpener::keepingReply(
         [](engine::ReplyCallback done) { GameRequests::unguarded().arenalog(std::move(done)); }),
     .make = [](const nlohmann::json&) {
         // Uses the reply kept by the request step above; type 1 makes `entries` look for the
         // `log` list inside its `data`.
         return BaseUi::make<ArenaFightLogDialog>(1, getlocal("arena_viewlog"),
                                                  engine::member(DevOpener::keptReply(), "data"));
     }}};

namespace {

constexpr int kCountryBattle = 3;
constexpr int kPeakWar = 4;

}  // namespace

ArenaFightLogDialog::ArenaFightLogDialog(int type, std::string title, nlohmann::json content)
    : BaseDialog(uiPath("arena", "ArenaFightLogDialog")),
      type_(type),
      title_(std::move(title)),
      content_(std::move(content)) {}

ArenaFightLogDialog::~ArenaFightLogDialog() = default;

const nlohmann::json& ArenaFightLogDialog::entries() const {
    static const nlohmann::json none = nlohmann::json::array();
    // Country-battle content is itself the list, while the other types wrap it in `log`. Anything
    // that is not an array becomes the static empty list, so `init` adds no rows.
    const nlohmann::json& list =
        type_ == kCountryBattle || type_ == kPeakWar ? content_ : engine::member(content_, "log");
    return list.is_array() ? list : none;
}

void ArenaFightLogDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(title_);
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    auto* panel = field("listviewPanel");
    if (!panel) return;
    // The row size comes from the cell's layout, because the list needs it before any cell exists.
    const engine::Size row =
        BaseUi::getStaticSize("ArenaFightLogCellUi", uiPath("arena", "ArenaFightLogCellUi"));
    listView_ = ListView::create(*panel, row.width, row.height, 1);
    listView_->setEmptyMessage(getlocal("empty_message_fight_log"));
    const int type = type_;
    int place = 0;
    for (const nlohmann::json& entry : entries()) {
        ++place;
        // Type, entry and place are captured by value, since the loop's variables are gone or
        // changed when a builder runs later. `cells_` therefore holds just the rows built so far,
        // by place from 1, and the field is set again after each.
        listView_->addCell(guarded([this, type, entry, place]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<ArenaFightLogCellUi>(type, entry);
            cells_[place] = cell;
            setUserField(kCellsField, cells_);
            return cell;
        }));
    }
    listView_->doLayout();
}
