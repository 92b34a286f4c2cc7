#pragma once
// The road to the operator's announcements: "user.getnotice", the reply kept in Notice, then the dialog
// that the edition's language names for the announcement's kind (config noticeType of commonCfg;
// AfficheDialog where the language has no row). A refused reply opens nothing and keeps Notice as it was.
//
// The reply's data: {"kind": 1 or 2, "list": [{"title": text, "content": text}, ...]}.

#include <string>

#include <nlohmann/json_fwd.hpp>

class BaseUi;

namespace announcements {

inline constexpr const char* kDefaultDialog = "AfficheDialog";

// Sends the request on `owner`'s lifetime; the reply opens the dialog.
void open(BaseUi& owner);
// The dialog class for the kind of `data` in the edition of `language`.
std::string dialogFor(const std::string& language, const nlohmann::json& data);

}  // namespace announcements
