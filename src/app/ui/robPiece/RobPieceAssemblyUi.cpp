/*
 * Shows a part with its piece slots and plays the assembly animation. The create function picks
 * the panel class by the number of pieces the part's config lists; the classes differ only in
 * layout and slot count. Binding fills the picture and slots and leaves the panel at rest. After
 * that, play starts the timeline, whose frame events start the emitters and later return the panel
 * to rest. The `isplaying` flag links these steps and blocks taps on pieces and a second start
 * meanwhile.
 */
#include "app/ui/robPiece/RobPieceAssemblyUi.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/TankPart.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/robPiece/RobPiecePieceIconUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"

namespace {

const char* const kEmitters[] = {"Particle01", "Particle02", "Particle03", "Particle04"};

std::string slotName(int slot) {
    // Slots count from 1, so slot 2 is the node "piece2_RobPiecePieceIconUi".
    return "piece" + std::to_string(slot) + "_RobPiecePieceIconUi";
}

// A named empty object lets the code below bind a reference to it when the record is not an
// object.
const nlohmann::json kNoRecord = nlohmann::json::object();

// Made by name from (part id, holding record): the panel of that part without an info callback.
template <typename Panel>
std::shared_ptr<BaseUi> makePanel(const nlohmann::json& args) {
    const nlohmann::json none;
    // These references may bind to `none`, so it has to be a named local that lives until the
    // panel is made.
    const auto& partId = args.is_array() && !args.empty() ? args[0] : none;
    const auto& record = args.is_array() && args.size() > 1 ? args[1] : none;
    return BaseUi::make<Panel>(engine::valueText(partId), record.is_object() ? record : kNoRecord,
                               RobPieceAssemblyUi::InfoCallback{});
}
// Making a panel by name fixes its slot count without looking at the part's config; slots beyond
// the configured pieces get a blank id.
const engine::ClassRegistrar<BaseUi> kThree{"RobPiece3PieceUi", &makePanel<RobPiece3PieceUi>};
const engine::ClassRegistrar<BaseUi> kFour{"RobPiece4PieceUi", &makePanel<RobPiece4PieceUi>};
const engine::ClassRegistrar<BaseUi> kFive{"RobPiece5PieceUi", &makePanel<RobPiece5PieceUi>};
const engine::ClassRegistrar<BaseUi> kSix{"RobPiece6PieceUi", &makePanel<RobPiece6PieceUi>};
const DevOpener devOpenerOfRobPiece3PieceUi{
    "RobPiece3PieceUi",
    {.arguments = {{"partId", DevOpener::Kind::Text, true}, {"record", DevOpener::Kind::Json, true}}}};
const DevOpener devOpenerOfRobPiece4PieceUi{
    "RobPiece4PieceUi",
    {.arguments = {{"partId", DevOpener::Kind::Text, true}, {"record", DevOpener::Kind::Json, true}}}};
const DevOpener devOpenerOfRobPiece5PieceUi{
    "RobPiece5PieceUi",
    {.arguments = {{"partId", DevOpener::Kind::Text, true}, {"record", DevOpener::Kind::Json, true}}}};
const DevOpener devOpenerOfRobPiece6PieceUi{
    "RobPiece6PieceUi",
    {.arguments = {{"partId", DevOpener::Kind::Text, true}, {"record", DevOpener::Kind::Json, true}}}};

}  // namespace

std::shared_ptr<RobPieceAssemblyUi> RobPieceAssemblyUi::create(const std::string& partId,
                                                               const nlohmann::json& record,
                                                               InfoCallback info) {
    const auto& pieces = engine::member(partsCfg::get(partId), "pieces");
    const std::size_t count = pieces.is_array() ? pieces.size() : 0;
    const nlohmann::json& held = record.is_object() ? record : kNoRecord;
    // The count comes from the config, not from the pieces held. A part with fewer than 3 or more
    // than 6 pieces, or with no piece list, has no panel, so callers must handle null.
    switch (count) {
        case 3:
            return BaseUi::make<RobPiece3PieceUi>(partId, held, std::move(info));
        case 4:
            return BaseUi::make<RobPiece4PieceUi>(partId, held, std::move(info));
        case 5:
            return BaseUi::make<RobPiece5PieceUi>(partId, held, std::move(info));
        case 6:
            return BaseUi::make<RobPiece6PieceUi>(partId, held, std::move(info));
        default:
            return nullptr;
    }
}

// The class name picks the layout and `pieces` bounds the slot loop, so the two must agree.
RobPieceAssemblyUi::RobPieceAssemblyUi(const std::string& className, int pieces, std::string partId,
                                       nlohmann::json record, InfoCallback info)
    : BaseUi(uiPath("robPiece", className)),
      pieces_(pieces),
      partId_(std::move(partId)),
      record_(std::move(record)),
      info_(std::move(info)) {
    FLEET_HANDLERS(RobPieceAssemblyUi, info1ButtonClick);
}

RobPiece3PieceUi::RobPiece3PieceUi(std::string partId, nlohmann::json record, InfoCallback info)
    : RobPieceAssemblyUi("RobPiece3PieceUi", 3, std::move(partId), std::move(record), std::move(info)) {}
RobPiece4PieceUi::RobPiece4PieceUi(std::string partId, nlohmann::json record, InfoCallback info)
    : RobPieceAssemblyUi("RobPiece4PieceUi", 4, std::move(partId), std::move(record), std::move(info)) {}
RobPiece5PieceUi::RobPiece5PieceUi(std::string partId, nlohmann::json record, InfoCallback info)
    : RobPieceAssemblyUi("RobPiece5PieceUi", 5, std::move(partId), std::move(record), std::move(info)) {}
RobPiece6PieceUi::RobPiece6PieceUi(std::string partId, nlohmann::json record, InfoCallback info)
    : RobPieceAssemblyUi("RobPiece6PieceUi", 6, std::move(partId), std::move(record), std::move(info)) {}

void RobPieceAssemblyUi::bindUiNode() {
    setStringForLabel("equipNameLabel", getlocal("parts" + partId_));
    if (auto* picture = field<engine::Sprite>("equipIcon")) {
        loadTextureForSprite(picture, TankPart::getPartIcon(partId_));
        const engine::Size size = picture->contentSize();
        // The longer side is scaled to kPictureSize and the shape is kept: a 200 by 100 picture is
        // scaled by kPictureSize / 200. The size test prevents a division by zero when no picture
        // is loaded.
        if (size.width > 0 && size.height > 0)
            picture->setScale(kPictureSize / std::max(size.width, size.height));
    }
    const auto& pieces = engine::member(partsCfg::get(partId_), "pieces");
    // Held counts lie under `c`, keyed by piece id; a piece without an entry counts as 0.
    const auto& held = engine::member(record_, "c");
    for (int slot = 1; slot <= pieces_; ++slot) {
        auto* icon = dynamic_cast<RobPiecePieceIconUi*>(findField(slotName(slot)));
        if (!icon) continue;
        const auto index = static_cast<std::size_t>(slot - 1);
        // Slot 1 reads pieces[0]. A slot past the end of the list still gets a blank id and is set
        // like the others.
        const std::string pieceId =
            pieces.is_array() && index < pieces.size() ? engine::valueText(pieces[index]) : "";
        icon->setPieceInfo(pieceId, partId_, engine::wholeOr(engine::member(held, pieceId), 0, "c"));
        icon->setTap(guarded([this](const std::string& piece) {
            // The flag is read at the time of the tap, so a piece's info dialog cannot open while
            // the assembly animation runs.
            if (isplaying) return;
            SceneDialogs::open("RobPiecePieceInfoDialog", nlohmann::json::array({piece}));
        }));
    }
    // Rest pose and stopped emitters keep the panel still until play is called.
    restPose();
    setEmitters(false);
}

void RobPieceAssemblyUi::play() {
    auto* timeline = animation();
    // A timeline shorter than kEndFrame is refused, as is a call during a running animation.
    // `isplaying` is cleared only by the "startPlay2" event, so starting without a usable timeline
    // would leave piece taps blocked.
    if (isplaying || !timeline || timeline->duration() < kEndFrame) return;
    // The flag is set before the action starts, so an event that clears it cannot be overwritten
    // afterwards.
    isplaying = true;
    playCCSAction(0, kEndFrame, false);
}

void RobPieceAssemblyUi::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name == "startPlay1") {
        setEmitters(true);
    } else if (event.name == "startPlay2") {
        // The second event ends the run: the timeline goes back to frame 0, and clearing the flag
        // allows taps and another play.
        restPose();
        isplaying = false;
    }
}

void RobPieceAssemblyUi::restPose() {
    if (auto* timeline = animation()) timeline->gotoFrameAndPause(0);
}

void RobPieceAssemblyUi::setEmitters(bool running) {
    // The three-piece panel has no emitters.
    for (const char* name : kEmitters) {
        // A dynamic_cast of null gives null, so one test skips both an absent node and a node of
        // another type.
        auto* emitter = dynamic_cast<engine::ParticleSystem*>(findField(name));
        if (!emitter) continue;
        if (running)
            emitter->resetSystem();
        else
            emitter->stopSystem();
    }
}

void RobPieceAssemblyUi::info1ButtonClick() {
    // Panels made by name have no info callback, and calling an empty one would throw.
    if (info_) info_();
}
