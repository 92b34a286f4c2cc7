#pragma once
// Ties a request's callback to the lifetime of the object that asked, so that a reply arriving after a
// screen has closed never touches it. While the owner lives, `handle(owner, origin, reply)` runs; once
// it is gone, the reply is still checked without a word, so the models take what the server did.
//
//     auto self = std::static_pointer_cast<RankDialog>(shared_from_this());
//     SocketHelper::instance().getrank(guardedBy(self, [](RankDialog& dialog, auto&, auto& reply) {
//         if (base().checkServerData(reply).first) dialog.refresh();
//     }));

#include <memory>
#include <string>
#include <utility>

#include "app/network/SocketHelper.h"
#include "app/network/base.h"

template <class Owner, class Handle>
SocketHelper::Callback guardedBy(const std::shared_ptr<Owner>& owner, Handle handle) {
    return [weak = std::weak_ptr<Owner>(owner), handle = std::move(handle)](const std::string& origin,
                                                                            const std::string& reply) {
        if (auto alive = weak.lock())
            handle(*alive, origin, reply);
        else
            base().checkServerData(reply, false);
    };
}
