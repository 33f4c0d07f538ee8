use vexil::Display;

#[derive(Display)]
enum OpenedTwice {
    #[vexil(to_string = "{a{b}")]
    A { a: u8 },
}

#[derive(Display)]
enum ClosedFirst {
    #[vexil(to_string = "a}b")]
    A { a: u8 },
}

#[derive(Display)]
enum EmptyBraces {
    #[vexil(to_string = "value {}")]
    A { a: u8 },
}

#[derive(Display)]
enum Positional {
    #[vexil(to_string = "value {0}")]
    A { a: u8 },
}

#[derive(Display)]
enum Keyword {
    #[vexil(to_string = "value {type:>3}")]
    A { a: u8 },
}

fn main() {}
