// input:
enum Week {
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
}

// expands to:
#[automatically_derived]
impl ::vexil::EnumCount for Week {
    const COUNT: ::core::primitive::usize = 7usize;
}
