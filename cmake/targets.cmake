include(GoogleTest)

# Qt wants position-independent code; asking for it everywhere lets all targets share one
# precompiled header.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:Clang>:-Wno-unknown-warning-option>
    $<$<BOOL:${VANTRELL_WERROR}>:-Werror>)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

# A library of nothing but precompiled headers, for other targets to reuse.
function(vantrell_add_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <chrono> <functional> <memory> <optional> <stop_token> <variant> <vector>
        <QApplication> <QBoxLayout> <QDialog> <QDir> <QImage> <QLabel> <QPainter> <QPointer>
        <QPushButton> <QTimer> <QtEvents> ${ARGN})
endfunction()

function(vantrell_reuse_precompiled target precompiled)
    if(VANTRELL_PRECOMPILE)
        target_precompile_headers(${target} REUSE_FROM ${precompiled})
    endif()
endfunction()

if(VANTRELL_PRECOMPILE)
    vantrell_add_precompiled(precompiled_qt)
    vantrell_add_precompiled(precompiled_tests <gmock/gmock.h> <gtest/gtest.h>)
endif()

# vantrell_add_library(<name> SOURCES <files> [LINKS <libraries>])
function(vantrell_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${arg_LINKS})
    vantrell_reuse_precompiled(${name} precompiled_qt)
endfunction()

# vantrell_add_test(<name> SOURCES <files> [LINKS <libraries>])
function(vantrell_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE test_main ${arg_LINKS})
    # Optimising the tests themselves would only double their build time.
    target_compile_options(${name} PRIVATE -O0)
    vantrell_reuse_precompiled(${name} precompiled_tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

if(VANTRELL_PRECOMPILE)
    target_compile_options(precompiled_tests PRIVATE -O0)
    target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
endif()
