# the fuzzle-save command-line tool
