# Helpers shared by the project's targets: a library or program is the set of sources under its folders,
# so adding a file never means editing a list.

set(FLEET_PCH_HEADERS <nlohmann/json.hpp> <string> <vector> <memory> <functional> <unordered_map> <map>)

function(fleet_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(fleet_pch target)
    target_precompile_headers(${target} PRIVATE ${FLEET_PCH_HEADERS})
endfunction()
