#pragma once
// Ties a request's callback to the lifetime of the object that asked, so that a reply arriving after a
// screen has closed never touches it. While the owner lives the callback runs (and the owner is kept
// alive meanwhile); once it is gone the reply is still checked without a word, so the models take what
// the server applied. GameRequests made for an owner ties every callback so.

#include "app/network/SocketHelper.h"
#include "engine/core/Lifetime.h"

SocketHelper::Callback guardedBy(const engine::Lifetime& owner, SocketHelper::Callback callback);
