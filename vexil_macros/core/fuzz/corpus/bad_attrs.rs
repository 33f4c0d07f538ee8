enum E { #[vexil(no such thing)] A, #[vexil(disabled, disabled)] B(u8), #[vexil(serialize = 3)] C, #[vexil(to_string = "{a")] D { a: u8 } }
