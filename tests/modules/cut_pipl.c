/* The PiPL of a module whose list ends inside its second property, the name. */
/* clang-format off */
__attribute__((section(".pipl"), used)) static const unsigned char cutPipl[] = {
    1, 0, 0, 0, 0, 0, 5, 0, 0, 0,
    'M', 'I', 'B', '8', 'd', 'n', 'i', 'k', 0, 0, 0, 0, 4, 0, 0, 0,
    'x', 'g', 'E', 'A',
    'M', 'I', 'B', '8', 'e', 'm', 'a', 'n', 0, 0, 0, 0, 16, 0, 0, 0,
    12, 'F', 'i', 'x',
};
/* clang-format on */
