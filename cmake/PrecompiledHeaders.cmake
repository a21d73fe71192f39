# Precompiled headers: the Qt, standard and GoogleTest headers that most
# files of a target include, parsed once per target instead of once per
# file (a file of the forms spends about half its compile time in them).
#   quadrivo_precompile_headers(TARGET [GUI | WIDGETS] [GTEST])
# GUI adds Qt Gui's headers, WIDGETS Qt Gui's and Qt Widgets', GTEST
# GoogleTest's: only what every file of the target may include. Worth it
# for a target of many files only: each target pays for its own
# precompiled header (about as much as compiling two or three of its
# files). -DQUADRIVO_PCH=OFF builds without them (e.g. to check that each
# file includes what it uses).
#
# With ccache as the compiler launcher, the target's compiles go through
# cmake/ccache-pch, which gives ccache what it needs for precompiled headers
# (see that script): the cache keeps its hits across build folders and
# checkouts.
option(QUADRIVO_PCH "Precompile the common headers of the bigger targets" ON)

set(QUADRIVO_PCH_CORE
  <QtCore/QByteArray> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo>
  <QtCore/QHash> <QtCore/QList> <QtCore/QMap> <QtCore/QObject> <QtCore/QRegularExpression> <QtCore/QSet>
  <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
  <algorithm> <functional> <memory> <optional> <vector>)
set(QUADRIVO_PCH_GUI
  <QtGui/QColor> <QtGui/QFont> <QtGui/QFontMetricsF> <QtGui/QImage> <QtGui/QKeyEvent> <QtGui/QPainter>)
set(QUADRIVO_PCH_WIDGETS
  <QtWidgets/QApplication> <QtWidgets/QBoxLayout> <QtWidgets/QCheckBox> <QtWidgets/QComboBox>
  <QtWidgets/QGridLayout> <QtWidgets/QHeaderView> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
  <QtWidgets/QPushButton> <QtWidgets/QTabWidget> <QtWidgets/QToolButton> <QtWidgets/QWidget>)
set(QUADRIVO_PCH_GTEST <gtest/gtest.h>)

function(quadrivo_precompile_headers target)
  if(NOT QUADRIVO_PCH)
    return()
  endif()
  cmake_parse_arguments(PCH "GUI;WIDGETS;GTEST" "" "" ${ARGN})
  set(headers ${QUADRIVO_PCH_CORE})
  if(PCH_GUI OR PCH_WIDGETS)
    list(APPEND headers ${QUADRIVO_PCH_GUI})
  endif()
  if(PCH_WIDGETS)
    list(APPEND headers ${QUADRIVO_PCH_WIDGETS})
  endif()
  if(PCH_GTEST)
    list(APPEND headers ${QUADRIVO_PCH_GTEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(QUADRIVO_PCH_LAUNCHER)
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${QUADRIVO_PCH_LAUNCHER})
  endif()
endfunction()

# ccache wants these sloppiness settings with precompiled headers; the
# ones configured on this machine are kept beside them.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  list(GET CMAKE_CXX_COMPILER_LAUNCHER 0 quadrivo_ccache)
  execute_process(COMMAND ${quadrivo_ccache} --get-config sloppiness
    OUTPUT_VARIABLE quadrivo_sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE " " "" quadrivo_sloppiness "pch_defines,time_macros,${quadrivo_sloppiness}")
  string(REGEX REPLACE ",$" "" quadrivo_sloppiness "${quadrivo_sloppiness}")
  set(QUADRIVO_PCH_LAUNCHER env CCACHE_SLOPPINESS=${quadrivo_sloppiness} CCACHE_PCH_EXTSUM=1
    ${CMAKE_CURRENT_LIST_DIR}/ccache-pch ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
