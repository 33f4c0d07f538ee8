// The impl for a reference adds its own lifetime after the enum's.

// input:
enum State<'a, T> {
    Initial(&'a T),
    Finished,
}

// expands to:
#[automatically_derived]
impl<'a, T> ::core::convert::From<State<'a, T> > for &'static ::core::primitive::str {
    fn from(__vexil_value: State<'a, T>) -> &'static ::core::primitive::str {
        <&'static ::core::primitive::str as ::core::convert::From<&State<'a, T> >>::from(
            &__vexil_value
        )
    }
}
#[automatically_derived]
impl<'a, 'b, T> ::core::convert::From<&'b State<'a, T> > for &'static ::core::primitive::str {
    fn from(__vexil_value: &'b State<'a, T>) -> &'static ::core::primitive::str {
        match *__vexil_value {
            State::Initial(..) => "Initial",
            State::Finished => "Finished"
        }
    }
}
