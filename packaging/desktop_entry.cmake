# Run by `cmake --install`: writes the desktop entry with the path the program is installed to
# and installs it into share/applications. The variables it reads are set just before it.
set(program "${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_BINDIR}/quorvane")
string(REGEX REPLACE "/+" "/" program "${program}")
# The Exec key quotes a path holding a reserved character and escapes ", `, $ and \ inside the
# quotes with a backslash; the file's own string escapes then double every backslash.
if(program MATCHES "[^A-Za-z0-9_./+-]")
  string(REPLACE "\\" "\\\\\\\\" program "${program}")
  string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" program "${program}")
  set(program "\"${program}\"")
endif()
set(EXEC "${program}")
configure_file(${DESKTOP_ENTRY_TEMPLATE} ${DESKTOP_ENTRY_FOLDER}/${QUORVANE_APP_ID}.desktop @ONLY)
file(INSTALL ${DESKTOP_ENTRY_FOLDER}/${QUORVANE_APP_ID}.desktop
     DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
