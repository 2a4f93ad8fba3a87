# Writes the word game's extra-words dictionary from Debian's word list: entries of 3 to 8
# lower-case letters a-z, in the list's order, so proper nouns and possessives drop out.
# Usage: cmake -DWORD_LIST=... -DOUTPUT=... -P ExtraWords.cmake
if(EXISTS "${WORD_LIST}")
  file(STRINGS "${WORD_LIST}" words ENCODING UTF-8 REGEX "^[a-z][a-z][a-z][a-z]?[a-z]?[a-z]?[a-z]?[a-z]?$")
  list(JOIN words "\n" text)
  if(words)
    string(APPEND text "\n")
  endif()
else()
  message(WARNING "No word list at ${WORD_LIST} (Debian's wamerican): the word game's extra-words dictionary is empty")
  set(text "")
endif()
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
