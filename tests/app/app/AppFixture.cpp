#include "AppFixture.h"

#include "app/app/ClassRegistration.h"
#include "app/config/BuildConfig.h"
#include "app/network/NetworkToast.h"
#include "app/network/SocketHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace app_test {

void AppTest::SetUp() {
    useFakeDevices(kEvening);
    lines.clear();
    toasts.clear();
    pictures_ = std::make_unique<testing_support::TempDir>();

    engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    engine::FileUtils::instance().addSearchPath(pictures_->path().string(), true);
    NetworkToast::setPresenter([this](const std::string& text) { toasts.push_back(text); });
    loadBuildConfig();
}

void AppTest::TearDown() {
    testing_support::startFresh();
}

void AppTest::registerEverything() {
    for (int slice = 1; slice <= ClassRegistration::kSlices; ++slice)
        ClassRegistration::includeOnceOnFrame(slice);
}

void AppTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock->advance(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }
}

std::vector<nlohmann::json> AppTest::iosCalls(const std::string& method) const {
    std::vector<nlohmann::json> records;
    for (const auto& call : bridge->calls())
        if (call.kind == engine::RecordingPhoneBridge::Call::Kind::Ios && call.className == "platform" &&
            call.method == method)
            records.push_back(call.args);
    return records;
}

void AppTest::addPicture(const std::string& relative, int width, int height) {
    // A PNG header is all that sizing reads, whatever the file's name says.
    std::string header = "\x89PNG\r\n\x1a\n";
    header += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (int value : {width, height})
        for (int shift : {24, 16, 8, 0})
            header += static_cast<char>((value >> shift) & 0xff);
    header += std::string(8, '\0');
    pictures_->write(relative, header);
}

std::vector<std::string> AppTest::sentCommands() const {
    std::vector<std::string> commands;
    for (const auto& request : socket->requests())
        commands.push_back(request.command);
    return commands;
}

void AppTest::answer(std::size_t index, nlohmann::json reply) {
    ASSERT_LT(index, socket->requests().size());
    const auto request = nlohmann::json::parse(socket->requests()[index].text);
    reply["cmd"] = request["cmd"];
    reply["rnum"] = request["rnum"];
    socket->reply(reply.dump());
    socket->poll();
    SocketHelper::instance().tick();
}

bool AppTest::logged(const std::string& part) const {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace app_test
