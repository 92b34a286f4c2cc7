#pragma once
// The `ret` of the failure reply that ends the callback of a request the request queue (SocketHelper)
// dropped: {"cmd", "rnum", "ret"}, no `data`. No server sends it. `checkServerData` takes it as a refusal
// and shows nothing, since the queue has told the player whatever there is to tell (the time-out's and
// the lost connection's toast).
inline constexpr long long kDroppedRet = -10000;
