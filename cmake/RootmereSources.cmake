# Adds every C++ source and header of the calling folder to rootmere_core.
# New files are picked up when the build runs (CONFIGURE_DEPENDS), so adding a
# file never needs an edit here.
function(rootmere_add_folder_sources)
  file(GLOB _rm_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_rm_sources)
    target_sources(rootmere_core PRIVATE ${_rm_sources})
  endif()
endfunction()
