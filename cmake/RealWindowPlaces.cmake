# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window puts things on the screen, said once in tests/lib/real-window.json, which the
# web tests read as it is: here written out as the C++ constants RealWindow.h gives the
# real-window tests, into FOLDER/RealWindowPlaces.h.
function(real_window_places folder)
    set(source ${PROJECT_SOURCE_DIR}/tests/lib/real-window.json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} places)
    string(JSON x GET "${places}" Panel 0)
    string(JSON y GET "${places}" Panel 1)
    set(lines "inline const QPoint Panel(${x}, ${y});\n")
    foreach(kind areas points)
        string(JSON count LENGTH "${places}" ${kind})
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON name MEMBER "${places}" ${kind} ${index})
            string(JSON x GET "${places}" ${kind} ${name} 0)
            string(JSON y GET "${places}" ${kind} ${name} 1)
            if(kind STREQUAL areas)
                string(JSON width GET "${places}" ${kind} ${name} 2)
                string(JSON height GET "${places}" ${kind} ${name} 3)
                string(APPEND lines "inline const QRect ${name}(Panel + QPoint(${x}, ${y}), "
                                    "QSize(${width}, ${height}));\n")
            else()
                string(APPEND lines "inline const QPoint ${name} = Panel + QPoint(${x}, ${y});\n")
            endif()
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/RealWindowPlaces.h CONTENT
"// Written by cmake/RealWindowPlaces.cmake from tests/lib/real-window.json.
#pragma once

#include <QPoint>
#include <QRect>

namespace RealWindow {

@lines@
} // namespace RealWindow
")
endfunction()
