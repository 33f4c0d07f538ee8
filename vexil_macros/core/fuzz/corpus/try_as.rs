enum Value { Int(i64), Pair(u8, u16), Text(String), Nested((u8, (u16, u32))), Unit }
