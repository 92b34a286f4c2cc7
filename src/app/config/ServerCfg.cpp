/*
 * Derives the web addresses from the running edition's gate and picks one zone's endpoints out of
 * the server list. reset reads the gate paths, joins them to the gate of the platform row and
 * clears the endpoints and the list; setServerTable then supplies a list, in which setServerConfig
 * looks for a zone. The single ServerCfg lives in a slot that a Game reset empties, so a reference
 * to it must not be kept across such a reset.
 */
#include "app/config/ServerCfg.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/SessionLink.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
// Lowers only the letters of text, so prefix itself must be given in lower case.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string withScheme(const std::string& address) {
    if (startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://")) return address;
    return "https://" + address;
}

std::string trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// A field of a server entry, the decimal text of a whole number.
std::optional<long long> decimalField(const std::string& text) {
    long long value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12" gives 12, but "12a", " 12" and "" give none, which
    // is why the callers trim their fields first.
    if (err != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::string> host(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

std::optional<int> port(const std::string& text, long long zone, const char* what) {
    auto value = decimalField(text);
    // The range is checked on the wide value before the cast to int, so 0 and 65536 are both
    // turned down.
    if (value && *value > 0 && *value <= 65535) return static_cast<int>(*value);
    engine::log("config: the server entry of zone ", zone, " has no valid ", what, " port");
    return std::nullopt;
}

std::optional<std::string> urlBase(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string url = withScheme(text);
    if (url.back() != '/') url += '/';
    return url;
}

// The "ko" list of the first group that has one, or nullptr.
const nlohmann::json* serverList() {
    const auto& table = serverCfg().serverTable();
    if (!table.is_array()) return nullptr;
    // The pointer leads into the stored table, so it is good only until setServerTable or reset
    // replaces that table.
    for (const auto& group : table)
        if (const auto& list = engine::member(group, "ko"); list.is_array()) return &list;
    return nullptr;
}

std::string pathSetting(const nlohmann::json& file, const char* key) {
    if (auto path = engine::textOf(engine::member(file, key))) return *path;
    engine::log("config: serverCfg.json has no path ", key);
    return {};
}
}  // namespace

namespace {
std::unique_ptr<ServerCfg>& slot() {
    static std::unique_ptr<ServerCfg> cfg;
    return cfg;
}
// Dropped, not rebuilt: the next use reads the file and the edition's row in place by then.
const engine::ResetRegistry::Entry kReset{"serverCfg", engine::ResetRegistry::Layer::Game,
                                          [] { slot().reset(); }};
}  // namespace

ServerCfg& ServerCfg::instance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!slot()) slot().reset(new ServerCfg());
    return *slot();
}

// The table has to exist before reset runs, because reset assigns through the pointer.
ServerCfg::ServerCfg() : serverTable_(std::make_unique<nlohmann::json>(nlohmann::json::array())) {
    reset();
}

// Defined here, where nlohmann::json is complete; the header only declares it, and unique_ptr
// needs the full type to delete its object.
ServerCfg::~ServerCfg() = default;

void ServerCfg::setServerTable(const nlohmann::json& table) {
    *serverTable_ = table;
}

void ServerCfg::reset() {
    // Cleared first, so that with an unreadable file the paths stay empty and each gate address is
    // just the gate.
    configPath_.clear();
    testConfigPath_.clear();
    noticePath_.clear();
    raidersPath_.clear();
    if (auto file = readConfigJson("config/serverCfg.json"); file && file->is_object()) {
        configPath_ = pathSetting(*file, "config");
        testConfigPath_ = pathSetting(*file, "testConfig");
        noticePath_ = pathSetting(*file, "noticeUrl");
        raidersPath_ = pathSetting(*file, "raidersUrl");
    }
    const auto& row = platCfg().running();
    std::string gate = row.text("servergateUrl");
    // An empty gate stays empty; withScheme would turn it into a bare scheme.
    rebuildGateUrls(gate.empty() ? gate : withScheme(gate));
    suggestionUrl = row.text("suggestionUrl");
    serverHost.reset();
    serverPort.reset();
    baseUrl.reset();
    chatHost.reset();
    chatPort.reset();
    statsUrl.reset();
    serverTokenUrl.reset();
    useTls = false;
    *serverTable_ = nlohmann::json::array();
}

// Joins the texts as they are, so the slash between gate and path must come from one of the two.
// The paths are those of the last reset, so a new gate needs no file read.
void ServerCfg::rebuildGateUrls(const std::string& gate) {
    gateUrl = gate;
    config = gate + configPath_;
    testConfig = gate + testConfigPath_;
    noticeUrl = gate + noticePath_;
    raidersUrl = gate + raidersPath_;
}

void updateUrlByGateUrl(const std::string& address) {
    if (address.empty()) return;
    serverCfg().rebuildGateUrls(withScheme(address));
}

bool setServerConfig(long long zoneId) {
    const nlohmann::json* list = serverList();
    if (list) {
        for (const auto& entry : *list) {
            if (!entry.is_string()) continue;
            auto fields = Split(entry.get<std::string>(), ",");
            for (auto& field : fields)
                field = trimmed(field);
            // The zone id is the fifth field, at index 4. An id that is no whole number gives no
            // value, which is unequal to every zoneId, so the entry is passed over. Of several
            // entries with the same id the first is taken.
            if (fields.size() < 5 || decimalField(fields[4]) != zoneId) continue;
            // An entry may end after the zone id, and the padding keeps fields[5] to fields[7]
            // readable. With six fields the last two become empty, so statsUrl is unset and useTls
            // is false.
            fields.resize(std::max<size_t>(fields.size(), 8));

            auto& cfg = serverCfg();
            // Called before the endpoints are written, so the callback still finds the earlier
            // values in ServerCfg.
            if (const auto& chosen = SessionLink::instance().zoneChosen) chosen(zoneId);
            cfg.serverHost = host(fields[0]);
            // A bad port leaves only that port unset; the zone still counts as chosen and the
            // result is true.
            cfg.serverPort = port(fields[1], zoneId, "game");
            cfg.chatHost = host(fields[2]);
            cfg.chatPort = port(fields[3], zoneId, "chat");
            cfg.baseUrl = urlBase(fields[5]);
            cfg.statsUrl = urlBase(fields[6]);
            cfg.useTls = fields[7] == "1";
            return true;
        }
    }
    engine::log("config: the server list has no zone ", zoneId);
    return false;
}

long long getServerTableLength() {
    const nlohmann::json* list = serverList();
    return list ? static_cast<long long>(list->size()) : 0;
}

std::vector<ServerEntry> serverEntries() {
    std::vector<ServerEntry> entries;
    const nlohmann::json* list = serverList();
    if (!list) return entries;
    for (const auto& entry : *list) {
        ServerEntry shown;
        if (entry.is_string()) {
            auto fields = Split(entry.get<std::string>(), ",");
            if (fields.size() >= 5) shown.zone = decimalField(trimmed(fields[4]));
            if (fields.size() >= 11) shown.name = fields[10];
        }
        // Entries that are no text are added as well, so that positions and count match the list
        // and getServerTableLength.
        entries.push_back(std::move(shown));
    }
    return entries;
}
