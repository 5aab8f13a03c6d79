# Build settings of the database layer: the passphrases of the game's
# databases and the page codec's algorithms and salt. The program never holds
# them in the form in which they are used: each is stored XOR-scrambled with one
# byte, and the code unscrambles it at the moment it needs it.

set(KELVARI_DB_CORE_PASSPHRASE "Vt8!kQe2#Lr7wZp4" CACHE STRING "Passphrase of the core database (16 characters)")
set(KELVARI_DB_DATA_PASSPHRASE "g9R@xT3m!Wq6Hs1z" CACHE STRING "Passphrase of the game-data database (16 characters)")
set(KELVARI_DB_SAVE_PASSPHRASE "Yc4%nJ8v&Pb2Lk7e" CACHE STRING "Passphrase of the save databases (16 characters)")
set(KELVARI_DB_MAP_PASSPHRASE "qM7t#Rw3_Lp9=zK2" CACHE STRING "Passphrase of the map databases (16 characters)")
set(KELVARI_DB_SCRAMBLE_BYTE "0xA5" CACHE STRING "One-byte value the stored passphrases and codec names are scrambled with")
set(KELVARI_CODEC_CIPHER "XTS(AES-256)" CACHE STRING "Botan cipher mode of the page codec (64-byte key, 16-byte IV, length-preserving)")
set(KELVARI_CODEC_MAC "CMAC(AES-128)" CACHE STRING "Botan MAC that makes each page's IV (16-byte key, 16-byte output)")
set(KELVARI_CODEC_KDF "PBKDF2(SHA-256)" CACHE STRING "Botan password-hash family that turns a passphrase into the codec keys")
set(KELVARI_CODEC_SALT "7c3e91a45bd20f68" CACHE STRING "Salt of the page codec's key derivation (8 bytes as 16 hex digits)")

foreach(var CORE DATA SAVE MAP)
  string(LENGTH "${KELVARI_DB_${var}_PASSPHRASE}" len)
  if(NOT len EQUAL 16)
    message(FATAL_ERROR "KELVARI_DB_${var}_PASSPHRASE must be 16 characters long")
  endif()
endforeach()
if(NOT KELVARI_CODEC_SALT MATCHES "^[0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]$")
  message(FATAL_ERROR "KELVARI_CODEC_SALT must be 16 hex digits")
endif()
math(EXPR scramble_check "${KELVARI_DB_SCRAMBLE_BYTE}")
if(scramble_check LESS 1 OR scramble_check GREATER 255)
  message(FATAL_ERROR "KELVARI_DB_SCRAMBLE_BYTE must be a byte value from 1 to 255")
endif()

# Writes the bytes given as hex pairs, each XORed with the scramble byte, as a
# C string literal of \x escapes into out_var.
function(kelvari_scramble_hex out_var hex)
  string(LENGTH "${hex}" hex_len)
  set(literal "")
  set(pos 0)
  while(pos LESS hex_len)
    string(SUBSTRING "${hex}" ${pos} 2 pair)
    math(EXPR byte "0x${pair} ^ ${KELVARI_DB_SCRAMBLE_BYTE}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${byte}" 2 -1 digits)
    string(LENGTH "${digits}" digit_count)
    if(digit_count EQUAL 1)
      set(digits "0${digits}")
    endif()
    string(APPEND literal "\\x${digits}")
    math(EXPR pos "${pos} + 2")
  endwhile()
  set(${out_var} "\"${literal}\"" PARENT_SCOPE)
endfunction()

function(kelvari_scramble_text out_var text)
  string(HEX "${text}" hex)
  kelvari_scramble_hex(literal "${hex}")
  set(${out_var} "${literal}" PARENT_SCOPE)
endfunction()

kelvari_scramble_text(KELVARI_DB_CORE_KEY_STORED "${KELVARI_DB_CORE_PASSPHRASE}")
kelvari_scramble_text(KELVARI_DB_DATA_KEY_STORED "${KELVARI_DB_DATA_PASSPHRASE}")
kelvari_scramble_text(KELVARI_DB_SAVE_KEY_STORED "${KELVARI_DB_SAVE_PASSPHRASE}")
kelvari_scramble_text(KELVARI_DB_MAP_KEY_STORED "${KELVARI_DB_MAP_PASSPHRASE}")
kelvari_scramble_text(KELVARI_CODEC_CIPHER_STORED "${KELVARI_CODEC_CIPHER}")
kelvari_scramble_text(KELVARI_CODEC_MAC_STORED "${KELVARI_CODEC_MAC}")
kelvari_scramble_text(KELVARI_CODEC_KDF_STORED "${KELVARI_CODEC_KDF}")
string(TOLOWER "${KELVARI_CODEC_SALT}" salt_hex)
kelvari_scramble_hex(KELVARI_CODEC_SALT_STORED "${salt_hex}")
math(EXPR KELVARI_DB_SCRAMBLE_VALUE "${KELVARI_DB_SCRAMBLE_BYTE}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/DbBuildSettings.h.in
  ${PROJECT_BINARY_DIR}/generated/DbBuildSettings.h @ONLY)
