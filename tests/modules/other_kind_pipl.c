/* The PiPL of a module that is no general plug-in: its kind is 8BFM (stored reversed), the rest
 * as the plug-ins have it. */
/* clang-format off */
__attribute__((section(".pipl"), used)) static const unsigned char otherKindPipl[] = {
    1, 0, 0, 0, 0, 0, 5, 0, 0, 0,
    'M', 'I', 'B', '8', 'd', 'n', 'i', 'k', 0, 0, 0, 0, 4, 0, 0, 0,
    'M', 'F', 'B', '8',
    'M', 'I', 'B', '8', 'e', 'm', 'a', 'n', 0, 0, 0, 0, 20, 0, 0, 0,
    18, 'F', 'i', 'x', 't', 'u', 'r', 'e', ' ', 'O', 't', 'h', 'e', 'r', ' ', 'K', 'i', 'n', 'd', 0,
    'M', 'I', 'B', '8', 'g', 't', 'a', 'c', 0, 0, 0, 0, 16, 0, 0, 0,
    14, 'G', 'e', 'n', 'e', 'r', 'a', 'l', ' ', 'P', 'l', 'u', 'g', 'i', 'n', 0,
    'M', 'I', 'B', '8', 's', 'r', 'e', 'v', 0, 0, 0, 0, 4, 0, 0, 0,
    0, 0, 3, 0,
    'M', 'I', 'B', '8', '6', '8', 'x', 'w', 0, 0, 0, 0, 16, 0, 0, 0,
    'K', 'e', 'y', 'f', 'r', 'a', 'm', 'e', 'r', 'M', 'a', 'i', 'n', 0, 0, 0,
};
/* clang-format on */
