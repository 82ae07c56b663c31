# Installs the build into a scratch prefix and checks the desktop files:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()

include(GNUInstallDirs)
foreach(path
        ${CMAKE_INSTALL_BINDIR}/kestrano
        ${CMAKE_INSTALL_DATADIR}/applications/${APP_ID}.desktop
        ${CMAKE_INSTALL_DATADIR}/metainfo/${APP_ID}.metainfo.xml
        ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps/${APP_ID}.png)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# The icon is a 32 x 32 PNG: the width and height of its IHDR chunk.
file(READ ${PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps/${APP_ID}.png header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000002000000020")
    message(FATAL_ERROR "icon is not 32 x 32: ${size}")
endif()

file(STRINGS ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${APP_ID}.desktop icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "desktop entry names another icon: ${icon_line}")
endif()
