pub(crate) enum L<'a, T: 'a + ?Sized = str, const N: usize = 2> { A(&'a T), B(Box<dyn Fn(u8) -> u8 + 'a>) }
