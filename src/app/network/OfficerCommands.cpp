/*
 * Sends each officer command as a request whose callback picks a text key and toasts it. Upgrade
 * and promotion go through `onSuccess`, so a refusal never reaches their callbacks; break-up
 * checks the reply itself because it toasts on both outcomes.
 */
#include "app/network/OfficerCommands.h"

#include <nlohmann/json.hpp>

#include "app/models/ModelServices.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"

namespace {

void toast(const char* key) {
    ModelServices::tips(ModelServices::text(key));
}

}  // namespace

void OfficerCommands::officerUpgrade(const std::string& id, bool automatic, Done done) {
    requests_.upgrade(id, automatic, onSuccess([automatic, done = std::move(done)](const nlohmann::json&) {
                          toast(automatic ? "techCenter_autoupgrade_success" : "upgrade_success");
                          if (done) done();
                      }));
}

void OfficerCommands::officerChange(const std::string& id, Done done) {
    requests_.change(id, onSuccess([done = std::move(done)](const nlohmann::json&) {
                         toast("promotetip");
                         if (done) done();
                     }));
}

void OfficerCommands::officerBreakup(const std::vector<std::string>& ids, int kind) {
    // The ids become a JSON array of strings; an empty list is still sent, as an empty array.
    requests_.breakupofficer(nlohmann::json(ids), kind, [](const engine::Reply& reply) {
        toast(base().checkServerData(reply).first ? "officer_breakupButtonTips"
                                                  : "officer_breakupButtonTips2");
    });
}
