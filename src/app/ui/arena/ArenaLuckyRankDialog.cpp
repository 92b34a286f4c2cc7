/*
 * Hands a finished lucky-rank record to the board nested in its layout. The dialog keeps its own
 * copy from construction until init, when the board builds its lists from it. Only the development
 * opener sends a query: it stores the reply's data and then makes the dialog from it.
 */
#include "app/ui/arena/ArenaLuckyRankDialog.h"

#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/arena/ArenaLuckyRankUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ArenaLuckyRankDialog, nlohmann::json);

namespace {

// The record of the last lucky-rank query that the development opener sent.
nlohmann::json& openedRecord() {
    // Static, because the request and the later make step are separate callbacks that share
    // nothing else.
    static nlohmann::json record;
    return record;
}

const DevOpener devOpener{"ArenaLuckyRankDialog",
                          {.request =
                               [](const nlohmann::json&, DevOpener::Ready ready) {
                                   GameRequests::unguarded().getluckrank([ready](const engine::Reply& reply) {
                                       auto [ok, envelope] = base().checkServerData(reply);
                                       // Stored before ready is called, so that the make step
                                       // finds the new record. A failed reply leaves the previous
                                       // one in place and passes false on.
                                       if (ok) openedRecord() = engine::member(envelope, "data");
                                       ready(ok);
                                   });
                               },
                           .make = [](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
                               return BaseUi::make<ArenaLuckyRankDialog>(openedRecord());
                           }}};

}  // namespace

ArenaLuckyRankDialog::ArenaLuckyRankDialog(nlohmann::json record)
    : BaseDialog(uiPath("arena", "ArenaLuckyRankDialog")), record_(std::move(record)) {}

void ArenaLuckyRankDialog::init() {
    // The base class goes first; the frame and the board are looked up only after it has run.
    BaseDialog::init();
    // The board has no title of its own; the frame's design text must not show.
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(findField("commonDialogFrame3Ui")))
        frame->setTitle("");
    if (auto* board = field<ArenaLuckyRankUi>("ArenaLuckyRankUi")) board->celladd(record_);
}

void ArenaLuckyRankDialog::bindLocalString() {
    setLocalStringForLabel("yestodayLuckyRankLabel", "arenaLucky_last");
    setLocalStringForLabel("todayLuckyRankLabel", "arenaLucky_today");
    setLocalStringForLabel("underDescLabel", "arena_font_lable");
    setLocalStringForLabel("underDescLabel_D", "arena_font_lable_B");
}
