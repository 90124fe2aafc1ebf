# Run by the install: writes the desktop entry for the program under this prefix, and tells the
# desktop's caches of MIME types and entries about it, unless this is a staged install.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(program "${prefix}/bin/vantrell")

# Inside double quotes the Exec key escapes four characters with a backslash, and the file then
# doubles every backslash; a per cent sign is doubled too.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(VANTRELL_EXEC "\"${quoted}\"")
# A plain string, in which only the backslash is escaped.
string(REPLACE "\\" "\\\\" VANTRELL_TRY_EXEC "${program}")

# A draft of its own for each destination, since installs under other prefixes may run at once.
string(MD5 destination "$ENV{DESTDIR}${prefix}")
set(draft ${VANTRELL_SCRATCH}/entries/${destination}/vantrell.desktop)
configure_file(${VANTRELL_ENTRY} ${draft} @ONLY)
file(INSTALL ${draft} DESTINATION "$ENV{DESTDIR}${prefix}/share/applications")
file(REMOVE_RECURSE ${VANTRELL_SCRATCH}/entries/${destination})

if("$ENV{DESTDIR}" STREQUAL "")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    if(update_mime)
        execute_process(COMMAND ${update_mime} ${prefix}/share/mime OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(update_desktop)
        execute_process(COMMAND ${update_desktop} ${prefix}/share/applications OUTPUT_QUIET ERROR_QUIET)
    endif()
endif()
