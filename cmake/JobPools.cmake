# How many compiles and links Ninja runs at once, and how many test programs `scripts/test` runs at once,
# from the cores and the memory this configure sees. A link of a program that carries the whole client
# statically takes about 2 GB, a compile of the largest sources about 1 GB, a test program under the
# sanitizers about 1 GB: on a machine with many cores and little memory, running as many of any as there
# are cores has the kernel kill them. So links go through a pool of one per 2 GB, compiles through one of
# one per core and at most one per gigabyte, and tests likewise (FLEET_TEST_JOBS, in the cache). The memory
# counted is what the machine has available, or the memory limit of this process's control group when
# that is lower, so a build held to 4 GB runs two links. The figures are taken again at every configure.

# The smaller of the machine's available memory and the limits of the control groups this process is in,
# in MiB.
function(fleet_available_memory out)
    cmake_host_system_information(RESULT total QUERY TOTAL_PHYSICAL_MEMORY)
    set(available ${total})
    if(EXISTS /proc/meminfo)
        file(STRINGS /proc/meminfo line REGEX "^MemAvailable:")
        if(line MATCHES "([0-9]+) kB")
            math(EXPR available "${CMAKE_MATCH_1} / 1024")
        endif()
    endif()
    # The limit files of the groups of /proc/self/cgroup and of their parents (version 2: "0::/path",
    # memory.max; version 1: "N:memory:/path", memory.limit_in_bytes).
    set(limits)
    if(EXISTS /proc/self/cgroup)
        file(STRINGS /proc/self/cgroup groups)
        foreach(group IN LISTS groups)
            if(group MATCHES "^0::(.*)$")
                set(path "${CMAKE_MATCH_1}")
                set(base /sys/fs/cgroup)
                set(file memory.max)
            elseif(group MATCHES "^[0-9]+:([^:]*,)?memory(,[^:]*)?:(.*)$")
                set(path "${CMAKE_MATCH_3}")
                set(base /sys/fs/cgroup/memory)
                set(file memory.limit_in_bytes)
            else()
                continue()
            endif()
            while(TRUE)
                list(APPEND limits ${base}${path}/${file})
                if(path STREQUAL "/" OR path STREQUAL "")
                    break()
                endif()
                get_filename_component(path ${path} DIRECTORY)
            endwhile()
        endforeach()
    endif()
    foreach(limit IN LISTS limits)
        if(EXISTS ${limit})
            file(READ ${limit} bytes)
            string(STRIP "${bytes}" bytes)
            # "max", or the largest number version 1 writes for none, is no limit; math() takes 64-bit
            # signed numbers, so the test is on the number of digits.
            string(LENGTH "${bytes}" digits)
            if(bytes MATCHES "^[0-9]+$" AND digits LESS 16)
                math(EXPR mib "${bytes} / 1048576")
                if(mib LESS available)
                    set(available ${mib})
                endif()
            endif()
        endif()
    endforeach()
    set(${out} ${available} PARENT_SCOPE)
endfunction()

cmake_host_system_information(RESULT FLEET_CORES QUERY NUMBER_OF_LOGICAL_CORES)
fleet_available_memory(FLEET_MEMORY_MIB)
math(EXPR FLEET_LINK_JOBS "${FLEET_MEMORY_MIB} / 2048")
math(EXPR FLEET_COMPILE_JOBS "${FLEET_MEMORY_MIB} / 1024")
if(FLEET_LINK_JOBS LESS 1)
    set(FLEET_LINK_JOBS 1)
endif()
if(FLEET_COMPILE_JOBS GREATER FLEET_CORES)
    set(FLEET_COMPILE_JOBS ${FLEET_CORES})
endif()
if(FLEET_COMPILE_JOBS LESS 1)
    set(FLEET_COMPILE_JOBS 1)
endif()
set(FLEET_TEST_JOBS ${FLEET_COMPILE_JOBS} CACHE INTERNAL "Test programs run at once")
set_property(GLOBAL PROPERTY JOB_POOLS fleet_link=${FLEET_LINK_JOBS} fleet_compile=${FLEET_COMPILE_JOBS})
set(CMAKE_JOB_POOL_LINK fleet_link)
set(CMAKE_JOB_POOL_COMPILE fleet_compile)
set(CMAKE_JOB_POOL_PRECOMPILE_HEADER fleet_compile)
message(STATUS "Build jobs: ${FLEET_COMPILE_JOBS} compiles and ${FLEET_LINK_JOBS} links at once "
               "(${FLEET_CORES} cores, ${FLEET_MEMORY_MIB} MiB of memory available)")
