/*
 * Supplies the list and the rows for the shared login-type dialog: the constructor filters the ids
 * before the base class stores them, and `createList` makes one button per stored id.
 */
#include "app/ui/login/LoginSelectTypeDialog.h"

#include <nlohmann/json.hpp>

#include "app/dev/DevOpener.h"
#include "engine/core/JsonRead.h"

namespace {

// Keeps the order of the ids. While binding, ["300002", "600001"] becomes ["600001"]; as the base
// sees only this result, button spacing and the "several" flag follow the shortened list.
std::vector<std::string> offered(const std::vector<std::string>& plugins, bool binding) {
    std::vector<std::string> list;
    for (const auto& id : plugins)
        if (!binding || (id != "300002" && id != "100106")) list.push_back(id);
    return list;
}

std::vector<std::string> textsOf(const nlohmann::json& value) {
    std::vector<std::string> texts;
    // Items that yield no text are skipped, so the result can be shorter than the array.
    for (const auto& item : engine::arrayOr(value))
        if (auto text = engine::textOf(item)) texts.push_back(*text);
    return texts;
}

// Made by name from [plug-in ids, binding], the dialog hands its choice to nobody.
const engine::ClassRegistrar<BaseUi, LoginSelectTypeDialog> registrar{
    "LoginSelectTypeDialog", [](const nlohmann::json& args) {
        const bool binding = args.is_array() && args.size() > 1 && engine::boolOr(args[1], false);
        return BaseUi::make<LoginSelectTypeDialog>(
            nullptr, textsOf(args.is_array() && !args.empty() ? args[0] : nlohmann::json()), binding);
    }};
const DevOpener devOpener{
    "LoginSelectTypeDialog",
    {.arguments = {{"plugins", DevOpener::Kind::Json, true}, {"binding", DevOpener::Kind::Flag, true}}}};

}  // namespace

LoginSelectTypeDialog::LoginSelectTypeDialog(Callback callBack, const std::vector<std::string>& plugins,
                                             bool binding)
    : LoginTypeDialog(std::move(callBack), offered(plugins, binding)) {}

void LoginSelectTypeDialog::createList() {
    // Slots count from 1, since slot 0 would lie on the panel's lower edge. An id unknown to the
    // login-type table still uses up its slot, leaving a gap there.
    for (std::size_t i = 0; i < pluginList_.size(); ++i)
        createButotn(pluginList_[i], i + 1);
}
