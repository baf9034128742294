// Reading and writing the separator preferences file.
