# One static library per source folder, so a folder that does not build yet
# does not stop the others from building and testing.

set(VOND_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 at -O3 reports overlapping copies inside std::string concatenation that
# cannot happen (GCC bug 105329); the warning would fail release builds at random.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VOND_WARNINGS -Wno-restrict)
endif()

function(vond_apply_flags target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE ${VOND_WARNINGS})
endfunction()

# Every .cpp below the calling folder, except in sub-folders that are modules of their own.
function(vond_sources out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE subs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sub ${subs})
    get_filename_component(subdir ${sub} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${subdir}/")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# vond_module(<name> [DEPS <targets>...])
# Engine modules (vond_*) join the umbrella target vond_engine; game modules
# (under game/) join dunewave_game, which links them all as one rescanned group,
# so subsystems may call each other without listing one another. Game modules
# themselves link only the engine, which keeps the target graph free of cycles.
function(vond_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(where MATCHES "^game/")
    set_property(GLOBAL APPEND PROPERTY DUNEWAVE_GAME_MODULES ${name})
    list(APPEND ARG_DEPS vond_engine)
  elseif(name MATCHES "^vond_" AND NOT name STREQUAL "vond_platform_sdl")
    set_property(GLOBAL APPEND PROPERTY VOND_ENGINE_MODULES ${name})
  endif()
  vond_sources(srcs)
  if(NOT srcs)
    # Headers only (or not written yet): an interface target keeps configure working.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_compile_features(${name} INTERFACE cxx_std_20)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  vond_apply_flags(${name})
endfunction()

# vond_test(<name> [DEPS <targets>...]) : one gtest binary per test folder.
function(vond_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  vond_sources(srcs)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # dunewave_test_main is gtest_main with the log watch (tests/support/main).
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock dunewave_test_main)
  vond_apply_flags(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen")
endfunction()

# vond_bench(<name> [DEPS <targets>...]) : one Google Benchmark binary per bench folder.
function(vond_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  vond_sources(srcs)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  vond_apply_flags(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
