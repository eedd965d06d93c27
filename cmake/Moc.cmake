# korvane_automoc(target): moc runs on the target's headers through Moc.sh, which leaves
# out the include folders that are not Qt's or ours.
get_target_property(KORVANE_MOC Qt6::moc IMPORTED_LOCATION)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Moc.sh.in ${PROJECT_BINARY_DIR}/Moc.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(korvane_automoc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON
                                             AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/Moc.sh)
endfunction()
