#include "app/config/SessionLink.h"

SessionLink& SessionLink::instance() {
    static SessionLink link;
    return link;
}
