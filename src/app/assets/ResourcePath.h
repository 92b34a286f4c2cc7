#pragma once
// The names by which the asset layer reaches a file: paths inside the resource folders, with "/" between
// their parts. A name made of outside data (a server's id, a table's picture) that would lead elsewhere
// is refused here, whichever screen built it.

#include <string_view>

class ResourcePath {
  public:
    // False for an absolute name ("/x"), one holding a back-slash, or one with a ".." part; a
    // leading "#" (a frame name) is not part of the path. The empty name names nothing and passes.
    static bool isInside(std::string_view name);
    // isInside, with one log line naming the refused name and `use`, what it was to be loaded as.
    static bool accept(std::string_view name, std::string_view use);
};
