enum G<'a, T: Clone + 'a, const N: usize = 3> where T: Copy { A(&'a T, [u8; N]), B { x: T }, C }
