#[repr(i16)]
enum Number { One = 1, Two, Ten = (5 * 2), Eleven, Neg = -1, Shift = 1 << 3, Hex = 0x7f_i16 }
