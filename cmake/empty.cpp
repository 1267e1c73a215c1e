// Lets the game library build before its folders hold any source.
