# One static library per source folder, and the layers between them held by the build.
#
# How a module declares its edges
#   vond_module(<name> DEPS <modules and packages>...)
# DEPS are the modules this one may use, and nothing else: they are what it links and
# what it may include. A module's include path is not the project root but a folder of
# its own under the build tree, build/<preset>/layers/<name>/, holding links only to the
# folders it may see: its own folder, engine/ (for game and content modules), and the
# folders of its DEPS and of their DEPS in turn. An include of any other folder finds
# nothing, and before that the module's layer check stops the build with a line naming
# the file, the include and the folders the module may use. To let a module use another,
# add that module to its DEPS; the allowed edges are drawn in docs/architecture.md, and a
# new edge goes there too. An edge that points up the layers is a design change, not a
# fix: give the lower module an interface that the upper one implements instead.
#
# Tests and benches (vond_test, vond_bench) see the folders of what they link, and tests
# the whole tests/ tree. A plain executable calls vond_layers(<target>) after linking.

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

# Every file matching the globs below the calling folder, except in sub-folders that are modules of their own.
function(vond_files out)
  set(globs)
  foreach(pattern ${ARGN})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${globs})
  file(GLOB_RECURSE subs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sub ${subs})
    get_filename_component(subdir ${sub} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${subdir}/")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(vond_sources out)
  vond_files(srcs *.cpp)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# vond_layers(<target> [FOLDER <folder>]) : gives <target> its own include folder, filled by
# vond_finish_layers() with links to <folder> (default: the calling folder) and the folders
# of everything <target> links.
function(vond_layers target)
  cmake_parse_arguments(ARG "" "FOLDER" "" ${ARGN})
  if(NOT ARG_FOLDER)
    file(RELATIVE_PATH ARG_FOLDER ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set_target_properties(${target} PROPERTIES VOND_FOLDER ${ARG_FOLDER})
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/layers/${target})
  endif()
  set_property(GLOBAL APPEND PROPERTY VOND_LAYERED_TARGETS ${target})
endfunction()

# vond_module(<name> [DEPS <targets>...])
# Engine modules (vond_*) join the umbrella target vond_engine and see all of engine/.
# Game modules (under game/) link the engine and join dunewave_game, an umbrella for
# tests and benches only: a module names the game modules it uses in its DEPS.
function(vond_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(folder ${where})
  if(where MATCHES "^game/")
    set_property(GLOBAL APPEND PROPERTY DUNEWAVE_GAME_MODULES ${name})
    list(APPEND ARG_DEPS vond_engine)
  elseif(where MATCHES "^engine/")
    set(folder engine)
    if(NOT name STREQUAL "vond_platform_sdl")
      set_property(GLOBAL APPEND PROPERTY VOND_ENGINE_MODULES ${name})
    endif()
  endif()
  vond_sources(srcs)
  if(NOT srcs)
    # Headers only (or not written yet): an interface target keeps configure working.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_compile_features(${name} INTERFACE cxx_std_20)
  else()
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    vond_apply_flags(${name})
  endif()
  vond_layers(${name} FOLDER ${folder})
  vond_files(checked *.cpp *.hpp)
  set_target_properties(${name} PROPERTIES VOND_CHECKED_FILES "${checked}" VOND_DECLARED_IN
                                                                             ${where}/CMakeLists.txt)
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
  vond_layers(${name} FOLDER tests)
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
  vond_layers(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# The folders a target may see: its own and, through what it links, those of its DEPS, theirs, and so on.
function(vond_visible_folders target out)
  set(seen)
  set(folders)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(folder ${t} VOND_FOLDER)
    if(folder)
      list(APPEND folders ${folder})
    endif()
    get_target_property(type ${t} TYPE)
    if(t STREQUAL target AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    else()
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    endif()
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES folders)
  # A folder inside another one already linked needs no link of its own.
  set(kept)
  foreach(f ${folders})
    set(inner FALSE)
    foreach(g ${folders})
      string(FIND "${f}/" "${g}/" at)
      if(NOT f STREQUAL g AND at EQUAL 0)
        set(inner TRUE)
      endif()
    endforeach()
    if(NOT inner)
      list(APPEND kept ${f})
    endif()
  endforeach()
  list(SORT kept)
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# Called once, after every folder has been added: fills each target's include folder
# with links to what it may see, and gives each module its layer check.
function(vond_finish_layers)
  get_property(targets GLOBAL PROPERTY VOND_LAYERED_TARGETS)
  foreach(t ${targets})
    vond_visible_folders(${t} folders)
    set(root ${CMAKE_BINARY_DIR}/layers/${t})
    # Links only: removing the folder never follows them into the sources.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    foreach(f ${folders})
      get_filename_component(parent ${root}/${f} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${f} ${root}/${f} SYMBOLIC)
    endforeach()

    get_target_property(checked ${t} VOND_CHECKED_FILES)
    if(NOT checked)
      continue()
    endif()
    get_target_property(declared ${t} VOND_DECLARED_IN)
    set(rules ${CMAKE_BINARY_DIR}/layers/${t}.rules.cmake)
    file(CONFIGURE OUTPUT ${rules} CONTENT
         "set(VOND_MODULE ${t})\nset(VOND_DECLARED_IN ${declared})\nset(VOND_SOURCE_ROOT ${PROJECT_SOURCE_DIR})\nset(VOND_ALLOWED ${folders})\nset(VOND_FILES \"${checked}\")\n")
    set(stamp ${CMAKE_BINARY_DIR}/layers/${t}.checked)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DVOND_RULES=${rules} -P ${PROJECT_SOURCE_DIR}/cmake/VondLayerCheck.cmake
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${checked} ${rules} ${PROJECT_SOURCE_DIR}/cmake/VondLayerCheck.cmake
      COMMENT "Layer check of ${t}"
      VERBATIM)
    # Before the module's own compiles, so a forbidden include is reported in these words first.
    add_custom_target(${t}_layer_check ALL DEPENDS ${stamp})
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${t} ${t}_layer_check)
    endif()
  endforeach()
endfunction()
