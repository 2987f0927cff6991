# Precompiled headers: Qt's and GoogleTest's headers take most of the compile of each window and
# each test. trelvix_precompile(TARGET KIND) gives TARGET the headers of KIND:
#   qt       the windows' Qt headers
#   test     GoogleTest's
#   qt_test  both, for the tests of windows
# The first target of a kind compiles them; the others reuse its precompiled header, so each set
# is compiled once a build (once a GROUP, when one is given). gcc takes a precompiled header only
# with the compile flags (position independence included) and the defines it was made with:
# Qt Test defines its folder (QT_TESTCASE_BUILDDIR) for each test, so the tests of windows form
# a group for each folder and for whether they link Qt Test.
option(TRELVIX_PCH "Precompile the Qt and GoogleTest headers" ON)

set(trelvix_pch_qt
    <QAction> <QApplication> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter>
    <QPointer> <QPushButton> <QString> <QStyle> <QTextBrowser> <QTimer> <QVBoxLayout> <QWidget>)
set(trelvix_pch_test <gtest/gtest.h> <gmock/gmock.h>)
set(trelvix_pch_std <algorithm> <functional> <memory> <string> <vector>)

function(trelvix_precompile target kind)
    cmake_parse_arguments(ARG "" "GROUP" "" ${ARGN})
    if(NOT TRELVIX_PCH)
        return()
    endif()
    string(MAKE_C_IDENTIFIER "${kind}_${ARG_GROUP}" key)
    get_property(host GLOBAL PROPERTY trelvix_pch_host_${key})
    if(host)
        target_precompile_headers(${target} REUSE_FROM ${host})
        return()
    endif()
    if(kind STREQUAL "qt")
        set(headers ${trelvix_pch_qt})
    elseif(kind STREQUAL "test")
        set(headers ${trelvix_pch_test})
    elseif(kind STREQUAL "qt_test")
        set(headers ${trelvix_pch_qt} ${trelvix_pch_test})
    else()
        message(FATAL_ERROR "trelvix_precompile: no headers of kind ${kind}")
    endif()
    target_precompile_headers(${target} PRIVATE ${trelvix_pch_std} ${headers})
    set_property(GLOBAL PROPERTY trelvix_pch_host_${key} ${target})
endfunction()
