# Installs every file under `program_folder` that is not an ELF program or library into
# `destination`, keeping sub-folders: card sets, pictures, sounds, help, tips, whatever the build
# puts there.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${program_folder}" "${program_folder}/*")
foreach(file IN LISTS files)
  file(READ "${program_folder}/${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    continue()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  file(INSTALL "${program_folder}/${file}" DESTINATION "${destination}/${folder}")
endforeach()
