// input:
enum E<T>
where
    T: Clone,
{
    A(T),
    B { x: T },
    C,
}

// expands to:
#[automatically_derived]
impl<T> ::vexil::EnumCount for E<T>
where
    T: Clone
{
    const COUNT: ::core::primitive::usize = 3usize;
}
