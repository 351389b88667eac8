# Flags shared by every target of the project.

# Chinese literals in the sources are stored as GB bytes, as the module's texts are.
add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK)
add_compile_options(-Wall -Wextra)
if(ZQ_WERROR)
  add_compile_options(-Werror)
endif()
if(ZQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# A static library of one subsystem of the module: linked whole into libZQAssure.so, with
# hidden symbols unless a declaration marks itself ZQ_EXPORT.
function(zq_module_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_property(GLOBAL APPEND PROPERTY ZQ_MODULE_LIBRARIES ${name})
endfunction()

# One test executable per area, registered with ctest.
function(zq_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "ZQ_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;ZQ_BIN=${CMAKE_BINARY_DIR}")
endfunction()

# Adds each listed folder that has a CMakeLists.txt, so areas can be added one at a time.
function(zq_add_areas)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
