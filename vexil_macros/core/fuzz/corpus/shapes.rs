pub enum Shape { Unit, Tuple(u8, String, [u8; 2]), Named { a: u8, b: (u8, u8) }, Empty {}, Nothing() }
