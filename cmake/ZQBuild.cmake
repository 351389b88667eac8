# Flags and target helpers shared by every part of the project.

# Chinese literals in the sources are stored as GB bytes, as the module's texts are. Clang knows
# no other execution charset than UTF-8: the fuzz build takes only sources that are plain ASCII.
if(NOT ZQ_FUZZ)
  add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK)
endif()
add_compile_options(-Wall -Wextra)
if(ZQ_WERROR)
  add_compile_options(-Werror)
endif()
if(ZQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The sources of a folder: every .cpp below it. Files are added by creating them, so that
# work in different units never meets in a build file.
function(zq_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  zq_embed_forms()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Each form resource (*.form) becomes a header under build/gen, at the path the resource has
# below src/ or tests/ plus ".h" ("forms/tbasetemplatefrm.form.h"); the form's unit includes
# it. Its text is a string literal, so the compiler stores it in the module's code page.
include_directories(${CMAKE_BINARY_DIR}/gen)
# A folder other than the current one can be named (the fuzz build embeds the tests' forms).
function(zq_embed_forms)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 0)
    set(folder ${ARGV0})
  endif()
  file(GLOB_RECURSE forms CONFIGURE_DEPENDS ${folder}/*.form)
  foreach(form ${forms})
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${form})
    string(REGEX REPLACE "^(src|tests)/" "" rel ${shown})
    string(MAKE_C_IDENTIFIER ${rel} id)
    file(READ ${form} ZQ_FORM_TEXT)
    set(ZQ_FORM_PATH ${shown})
    set(ZQ_FORM_ID ${id})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/gen/${rel}.h CONTENT [=[
#pragma once
#include "platform/vcl/formresource.h"
inline const zq::TFormResource zqform_@ZQ_FORM_ID@{"@ZQ_FORM_PATH@", R"zqform(@ZQ_FORM_TEXT@)zqform"};
]=] @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
  endforeach()
  # Pictures (*.bmp, *.ico, *.jpg) the same way, as their bytes, found at run time by their file
  # name ("calendar.bmp"): the unit that uses one, or whose form resource names one, includes it.
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${folder}/*.bmp ${folder}/*.ico ${folder}/*.jpg)
  foreach(picture ${pictures})
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${picture})
    string(REGEX REPLACE "^(src|tests)/" "" rel ${shown})
    get_filename_component(name ${picture} NAME)
    get_property(seenAt GLOBAL PROPERTY ZQ_PICTURE_${name})
    if(seenAt AND NOT seenAt STREQUAL shown)
      message(FATAL_ERROR "two pictures named ${name}: ${seenAt} and ${shown}")
    endif()
    set_property(GLOBAL PROPERTY ZQ_PICTURE_${name} ${shown})
    string(MAKE_C_IDENTIFIER ${rel} ZQ_PICTURE_ID)
    file(READ ${picture} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR ZQ_PICTURE_SIZE "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" ZQ_PICTURE_BYTES "${hex}")
    set(ZQ_PICTURE_NAME ${name})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/gen/${rel}.h CONTENT [=[
#pragma once
#include "platform/vcl/pictureresource.h"
inline const zq::TPictureResource zqpicture_@ZQ_PICTURE_ID@{"@ZQ_PICTURE_NAME@", {"@ZQ_PICTURE_BYTES@", @ZQ_PICTURE_SIZE@}};
]=] @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture})
  endforeach()
endfunction()

# Keeps the targets of a list that exist (areas are built one at a time).
function(zq_existing out)
  set(kept)
  foreach(t ${ARGN})
    if(TARGET ${t})
      list(APPEND kept ${t})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# The static library of one subsystem of the module, from its folder's sources: linked whole
# into libZQAssure.so, with hidden symbols unless a declaration is marked ZQ_EXPORT.
function(zq_module_library name)
  zq_sources(srcs)
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  zq_existing(deps ${ARGN})
  target_link_libraries(${name} PUBLIC ${deps})
  set_property(GLOBAL APPEND PROPERTY ZQ_MODULE_LIBRARIES ${name})
endfunction()

# A shared library of the module: its subsystems' libraries linked whole, so that nothing they
# export is dropped; only what is marked ZQ_EXPORT is visible outside. libZQAssure.so is one; a
# test builds another with windows of its own.
function(zq_link_module target)
  get_property(libs GLOBAL PROPERTY ZQ_MODULE_LIBRARIES)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  zq_existing(shared zqcore zqplatform)
  # Whole-archive by file, not by link feature: a subsystem library also reaches the link
  # plainly, through the libraries above it, and CMake refuses one library under two features.
  set(whole)
  foreach(lib ${libs})
    list(APPEND whole "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${whole} -Wl,--no-whole-archive ${libs} ${shared})
  set(map ${PROJECT_SOURCE_DIR}/src/zqassure.map)
  target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--version-script=${map})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# One test executable per area, from its folder's sources, registered with ctest.
function(zq_area_test name)
  zq_sources(srcs)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  zq_existing(deps ${ARGN} zqtestsupport)
  target_link_libraries(${name} PRIVATE ${deps} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "ZQ_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;ZQ_LIB=${CMAKE_LIBRARY_OUTPUT_DIRECTORY};ZQ_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endfunction()

# Adds each listed folder that has a CMakeLists.txt.
function(zq_add_areas)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
