# Writes OUTPUT: the frame FRAME with its @PAGES@ line replaced by the pages PAGES, in order.
cmake_minimum_required(VERSION 3.25)  # @PAGES@ is text here, not a variable
file(READ ${FRAME} frame)
set(pages "")
foreach(page IN LISTS PAGES)
  file(READ ${page} text)
  string(APPEND pages "${text}")
endforeach()
string(REPLACE "@PAGES@\n" "${pages}" document "${frame}")
file(WRITE ${OUTPUT} "${document}")
