# Installs the build into a scratch prefix and checks that every file lands
# where desktops, man and bash look for it:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()

include(GNUInstallDirs)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(path
        ${CMAKE_INSTALL_BINDIR}/kestrano
        ${CMAKE_INSTALL_BINDIR}/kestrano-calc
        ${CMAKE_INSTALL_BINDIR}/kestrano-report
        ${CMAKE_INSTALL_DATADIR}/applications/${APP_ID}.desktop
        ${CMAKE_INSTALL_DATADIR}/metainfo/${APP_ID}.metainfo.xml
        ${icons}/scalable/apps/${APP_ID}.svg
        ${CMAKE_INSTALL_MANDIR}/man1/kestrano.1.gz
        ${CMAKE_INSTALL_MANDIR}/man1/kestrano-calc.1.gz
        ${CMAKE_INSTALL_MANDIR}/man1/kestrano-report.1.gz
        ${CMAKE_INSTALL_DATADIR}/bash-completion/completions/kestrano-calc
        ${CMAKE_INSTALL_DATADIR}/bash-completion/completions/kestrano-report
        ${CMAKE_INSTALL_DATADIR}/doc/kestrano/copyright
        ${CMAKE_INSTALL_DATADIR}/doc/kestrano/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# Each PNG icon has the size of its directory: the width and height of its
# IHDR chunk.
foreach(size 16 24 32 48 64 128 256)
    set(png ${PREFIX}/${icons}/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "no ${size} px icon: ${png}")
    endif()
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 16 found)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" side "${side}")
    string(LENGTH "${side}" length)
    while(length LESS 8)
        string(PREPEND side "0")
        string(LENGTH "${side}" length)
    endwhile()
    if(NOT found STREQUAL "${side}${side}")
        message(FATAL_ERROR "the ${size} px icon is ${found} (hex width and height)")
    endif()
endforeach()

file(STRINGS ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${APP_ID}.desktop icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "desktop entry names another icon: ${icon_line}")
endif()
