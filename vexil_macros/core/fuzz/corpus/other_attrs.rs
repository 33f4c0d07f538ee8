#[derive(Clone, Copy)]
#[allow(dead_code)]
#[cfg_attr(test, derive(Debug))]
#[repr(u8)]
pub enum A { #[cfg(test)] X = 1, #[allow(unused)] Y = 3 }
