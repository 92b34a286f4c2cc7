#pragma once
// The client's plain HTTP GET of a web address (access token, account binding, password change). The
// transport is installed by the app at start-up; tests install a fake.

#include <functional>
#include <string>

// Delivers the outcome of one GET: ok with the body of a successful answer, or not ok.
using HttpAnswer = std::function<void(bool ok, const std::string& body)>;
// Starts a GET of `url` and calls `answer` once, later, on the frame loop.
using HttpGetter = std::function<void(const std::string& url, HttpAnswer answer)>;

// Installs the transport; an empty getter removes it.
void setHttpGetter(HttpGetter getter);

// Sends a GET of `url` (its query already in it, every value encoded) and calls `done` with the answer
// text, unchanged. A request that fails, or that finds no transport, is reported in the log (without the
// query, which may carry credentials) and answers the empty text, which no caller takes for success.
void DefaultHttpRequest(const std::string& url, std::function<void(const std::string& answer)> done);
