# qudo_write_desktop_entry(<output> <program> [<folder>]): the menu entry
# from data/desktop/qudo.desktop.in, starting program with the file it is
# given ("Open with"), in folder when one is given.
function(qudo_write_desktop_entry output program)
    set(QUDO_DESKTOP_EXEC "${program}")
    set(QUDO_FOLDER "${ARGV2}")
    file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../data/desktop/qudo.desktop.in" entry)
    string(CONFIGURE "${entry}" entry @ONLY)
    # A program on the PATH needs no folder to start in.
    string(REPLACE "\nPath=\n" "\n" entry "${entry}")
    file(WRITE "${output}" "${entry}")
endfunction()
